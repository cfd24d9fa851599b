cmake_minimum_required(VERSION 3.25)
# Fails when a source under src/ includes a header of a layer above its own. From the bottom up:
# engine, core (the framework), animation, drag, game, minigames, app. A game under
# src/minigames/<game> includes no other game.
set(layers engine core animation drag game minigames app)
# Games the design plays as one: the tractor stage is the second half of Crops, on its themes and
# scene parts.
set(games_played_as_one "cropstractor>crops" "crops>cropstractor")
# Parts under minigames/ that are no game of their own but what several games end in: any game may
# include them, and they include no game.
set(shared_by_games endgamecoop)

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}/src" "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/src/*.h")
set(violations "")
foreach(source IN LISTS sources)
  string(REGEX MATCH "^[^/]+" layer "${source}")
  list(FIND layers "${layer}" rank)
  if(rank EQUAL -1)
    continue()
  endif()
  set(game "")
  if(layer STREQUAL "minigames")
    string(REGEX REPLACE "^minigames/([^/]+)/.*" "\\1" game "${source}")
  endif()
  file(STRINGS "${SOURCE_DIR}/src/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
    string(REGEX MATCH "^[^/]+" target "${header}")
    list(FIND layers "${target}" targetRank)
    if(targetRank GREATER rank)
      list(APPEND violations "src/${source} includes \"${header}\": ${layer} is below ${target}")
    elseif(game AND target STREQUAL "minigames")
      string(REGEX REPLACE "^minigames/([^/]+)/.*" "\\1" other "${header}")
      if(NOT other STREQUAL game AND NOT "${game}>${other}" IN_LIST games_played_as_one
         AND NOT (other IN_LIST shared_by_games AND NOT game IN_LIST shared_by_games))
        list(APPEND violations "src/${source} includes \"${header}\": the game ${game} includes the game ${other}")
      endif()
    endif()
  endforeach()
endforeach()
if(violations)
  list(JOIN violations "\n" text)
  message(FATAL_ERROR "Includes that go up the layers:\n${text}")
endif()
list(LENGTH sources count)
message(STATUS "${count} sources keep to their layers")
