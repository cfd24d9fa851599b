#include "Voicebook.h"

namespace soundgen {

const std::vector<Voicebook>& voicebooks() {
    // One language to a block: the table reads better than the formatter would lay it out.
    // clang-format off
    static const std::vector<Voicebook> books{
        // Spelled so that espeak-ng says "Ree-lo", not "Rye-lo".
        {"", "en-us", "Reelo!", "Hello!", "Woo hoo!",
         {"Well done!", "Great job!", "Yay!", "You did it!"},
         {"Let's play!", "Let's go!", "Come and play!"}},
        {"es", "es", "¡Rilo!", "¡Hola!", "¡Yupi!",
         {"¡Muy bien!", "¡Buen trabajo!", "¡Bravo!", "¡Lo lograste!"},
         {"¡A jugar!", "¡Vamos!", "¡Ven a jugar!"}},
        {"fr", "fr", "Rilo !", "Coucou !", "Youpi !",
         {"Bravo !", "Super !", "Génial !", "Tu as réussi !"},
         {"On va jouer !", "C'est parti !", "Viens jouer !"}},
        {"de", "de", "Rilo!", "Hallo!", "Juhu!",
         {"Super gemacht!", "Toll!", "Prima!", "Geschafft!"},
         {"Lass uns spielen!", "Los geht's!", "Komm, spiel mit!"}},
        // Words said alike in Brazil and Portugal, in the voice of the larger audience.
        {"pt", "pt-br", "Rilo!", "Olá!", "Iupi!",
         {"Muito bem!", "Boa!", "Que bom!", "Parabéns!"},
         {"Vamos brincar!", "Vamos lá!", "Vem brincar!"}},
        {"it", "it", "Rilo!", "Ciao!", "Evviva!",
         {"Bravo!", "Ottimo lavoro!", "Che bello!", "Ce l'hai fatta!"},
         {"Giochiamo!", "Andiamo!", "Vieni a giocare!"}},
        {"ru", "ru", "Рило!", "Привет!", "Ура!",
         {"Молодец!", "Отлично!", "Здорово!", "Получилось!"},
         {"Давай играть!", "Поехали!", "Пойдём играть!"}},
        // Kol hakavod, yofi, me'ule, hitzlachnu ("we did it", the same for a girl and a boy);
        // yalla nesachek, kadima, mi rotze lesachek. Qof stands for a hard kaf, and the dots that
        // espeak-ng reads out as letter names are left off.
        {"he", "he", "רִילוֹ!", "שָלוֹם!", "יֶש!",
         {"קוֹל הַקָבוֹד!", "יוֹפִי!", "מְעוּלֶה!", "הִצלַחנוּ!"},
         {"יַאלְלָה, נְשַחֵק!", "קָדִימָה!", "מִי רוֹצֶה לְשַחֵק?"}},
        // Fully vowelled: without its marks espeak-ng guesses the vowels of Arabic words.
        {"ar", "ar", "رِيلُو!", "مَرْحَبًا!", "يَيْ!",
         {"أَحْسَنْتَ!", "عَمَلٌ رَائِعٌ!", "بْرَافُو!", "لَقَدْ نَجَحْتَ!"},
         {"هَيَّا نَلْعَبْ!", "هَيَّا بِنَا!", "تَعَالَ نَلْعَبْ!"}},
        {"el", "el", "Ρίλο!", "Γεια σου!", "Ζήτω!",
         {"Μπράβο!", "Τέλεια!", "Ωραία!", "Τα κατάφερες!"},
         {"Πάμε να παίξουμε!", "Πάμε!", "Έλα να παίξουμε!"}},
        {"hi", "hi", "रीलो!", "नमस्ते!", "अरे वाह!",
         {"शाबाश!", "बहुत बढ़िया!", "वाह वाह!", "तुमने कर दिखाया!"},
         {"चलो खेलें!", "चलो चलें!", "आओ खेलें!"}},
        // Kana as spoken: the particle "wa" of konnichiwa is written with wa, not ha.
        {"ja", "ja", "リロ!", "こんにちわ!", "わーい!",
         {"よくできました!", "すごいね!", "やったー!", "できたね!"},
         {"あそぼう!", "いこう!", "いっしょにあそぼう!"}},
        {"tr", "tr", "Rilo!", "Merhaba!", "Yaşasın!",
         {"Aferin!", "Harika!", "Süpersin!", "Başardın!"},
         {"Hadi oynayalım!", "Haydi!", "Gel oynayalım!"}},
        {"pl", "pl", "Rilo!", "Cześć!", "Hurra!",
         {"Brawo!", "Świetnie!", "Super!", "Udało się!"},
         {"Pobawmy się!", "Do dzieła!", "Chodź się bawić!"}},
    };
    // clang-format on
    return books;
}

}  // namespace soundgen
