# Runs zentavo-cli once and compares what it printed and its exit status with what is expected.
# -DNAME=case -DPROGRAM=path -DARGS=a|b|c -DINPUT=file -DEXPECT_OUT=file -DEXPECT_ERR=file -DEXPECT_CODE=n
# An expected file may be left out; EXPECT_OUT_MATCH and EXPECT_ERR_MATCH take a regular
# expression instead.
# -DEMULATOR=a|b runs the program through an emulator (Wine for a Windows build); -DNEWLINE=CRLF
# says that every line must end in CR LF, as a Windows program's text output does.
string(REPLACE "|" ";" ARGS "${ARGS}")
string(REPLACE "|" ";" EMULATOR "${EMULATOR}")
set(input_args)
if(DEFINED INPUT)
  set(input_args INPUT_FILE ${INPUT})
endif()
# Through files, since execute_process drops the CR of CR LF from what it captures. Reading a
# file as text drops them too, so the line ends are checked on the bytes.
set(capture ${CMAKE_CURRENT_BINARY_DIR}/cli-case-${NAME})
execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${ARGS} ${input_args}
                OUTPUT_FILE ${capture}.out ERROR_FILE ${capture}.err RESULT_VARIABLE code)
foreach(stream out err)
  if(NEWLINE STREQUAL "CRLF")
    file(READ ${capture}.${stream} hex HEX)
    string(REGEX REPLACE "(..)" "\\1 " bytes "${hex}")
    string(REPLACE "0d 0a " "" bytes "${bytes}")
    string(FIND " ${bytes}" " 0a " bare)
    if(NOT bare EQUAL -1)
      message(FATAL_ERROR "a line of std${stream} ends in LF alone")
    endif()
  endif()
  file(READ ${capture}.${stream} ${stream})
  string(REPLACE "\r\n" "\n" ${stream} "${${stream}}")
  file(REMOVE ${capture}.${stream})
endforeach()

function(compare what actual expected_file)
  file(READ ${expected_file} expected)
  if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "${what} differs.\n--- expected\n${expected}--- printed\n${actual}---")
  endif()
endfunction()

if(NOT code STREQUAL EXPECT_CODE)
  message(FATAL_ERROR "exit status ${code}, expected ${EXPECT_CODE}\nstdout:\n${out}\nstderr:\n${err}")
endif()
if(DEFINED EXPECT_OUT)
  compare("standard output" "${out}" ${EXPECT_OUT})
elseif(DEFINED EXPECT_OUT_MATCH)
  if(NOT out MATCHES "${EXPECT_OUT_MATCH}")
    message(FATAL_ERROR "standard output does not match '${EXPECT_OUT_MATCH}':\n${out}")
  endif()
elseif(NOT out STREQUAL "")
  message(FATAL_ERROR "expected nothing on standard output, got:\n${out}")
endif()
if(DEFINED EXPECT_ERR)
  compare("standard error" "${err}" ${EXPECT_ERR})
endif()
if(DEFINED EXPECT_ERR_MATCH AND NOT err MATCHES "${EXPECT_ERR_MATCH}")
  message(FATAL_ERROR "standard error does not match '${EXPECT_ERR_MATCH}':\n${err}")
endif()
