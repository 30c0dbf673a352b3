# Reads a Qt Linguist translation (TS), fails on a message that is not finished, and writes the
# German sources that hold slots (%1 …) as C++ string literals, one a line, for the translator
# to match composed texts against.
#   cmake -DTS=res/translations/zellwart_en.ts -DOUT=TranslationShapes.inc -P this-file
file(READ "${TS}" ts)
# CMake's lists split at ";" and bracket pairs; those become entities no translation file uses, and
# each message becomes one item of the list.
string(REPLACE ";" "&semi;" ts "${ts}")
string(REPLACE "[" "&open;" ts "${ts}")
string(REPLACE "]" "&close;" ts "${ts}")
string(REPLACE "</message>" ";" messages "${ts}")
list(REMOVE_AT messages -1)
set(shapes "")
set(faults "")
foreach(message IN LISTS messages)
  string(REGEX MATCH "<source>([^<]*)</source>" _ "${message}")
  set(source "${CMAKE_MATCH_1}")
  if(message MATCHES "type=\"(unfinished|vanished|obsolete)\"" OR
     message MATCHES "<translation */>" OR message MATCHES "<translation[^>]*></translation>")
    string(APPEND faults "\n  ${source}")
  endif()
  if(source MATCHES "%[1-9]")
    foreach(pair "&lt;;<" "&gt;;>" "&quot;;\"" "&apos;;'" "&amp;;&")
      list(GET pair 0 entity)
      list(GET pair 1 character)
      string(REPLACE "${entity}" "${character}" source "${source}")
    endforeach()
    string(APPEND shapes "R\"zw(${source})zw\",\n")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "${TS} has texts without a finished translation:${faults}")
endif()
string(REPLACE "&semi;" ";" shapes "${shapes}")
string(REPLACE "&open;" "[" shapes "${shapes}")
string(REPLACE "&close;" "]" shapes "${shapes}")
file(WRITE "${OUT}.new" "${shapes}")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
