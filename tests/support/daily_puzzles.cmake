# The desktop executable's daily puzzles against the golden file: each line of GOLDEN is what
# `dotbend --daily YYYY-MM-DD` prints for the date it begins with (yyyymmdd). The browser test
# (web/test/browser-test.mjs) holds the page's daily puzzles to the same file.
file(STRINGS ${GOLDEN} lines)
foreach(line IN LISTS lines)
  string(SUBSTRING "${line}" 0 8 key)
  string(REGEX REPLACE "^([0-9][0-9][0-9][0-9])([0-9][0-9])([0-9][0-9])$" "\\1-\\2-\\3" date "${key}")
  execute_process(COMMAND ${DOTBEND} --daily ${date} OUTPUT_VARIABLE out RESULT_VARIABLE rc OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL line)
    message(SEND_ERROR "dotbend --daily ${date} (exit ${rc}) printed\n  ${out}\nthe golden file has\n  ${line}")
  endif()
endforeach()
list(LENGTH lines count)
if(count EQUAL 0)
  message(FATAL_ERROR "no daily puzzles in ${GOLDEN}")
endif()
