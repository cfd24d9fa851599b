// The record decoder: any text into a record of every field kind, without a crash, and a decoded
// record encodes to JSON that decodes to the same record.
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/services/JsonRecord.h"

namespace {

enum class Colour : std::uint8_t { Red, Green };

struct Inner {
    std::string name;
    std::int16_t small = 0;
    std::vector<double> values;
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("small", small);
        v("values", values);
    }
};

struct Outer {
    bool flag = false;
    int count = 0;
    std::uint32_t id = 0;
    std::int64_t big = 0;
    float scale = 1;
    double ratio = 0;
    Colour colour = Colour::Red;
    engine::Json any;
    Inner inner;
    std::vector<Inner> list;
    std::map<std::string, int> table;
    std::optional<std::string> maybe;
    template <class V>
    void Fields(V& v) {
        v("flag", flag);
        v("count", count);
        v("id", id);
        v("big", big);
        v("scale", scale);
        v("ratio", ratio);
        v("colour", colour);
        v("any", any);
        v("inner", inner);
        v("list", list);
        v("table", table);
        v("maybe", maybe);
    }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    farmfuzz::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Outer first;
    std::string error;
    engine::FromJsonText(farmfuzz::AsText(data, size), first, &error);
    const engine::Json encoded = engine::ToJson(first);
    Outer second;
    if (!engine::FromJson(encoded, second, &error)) std::abort();  // what we write, we read
    if (engine::ToJson(second) != encoded) std::abort();
    return 0;
}
