# Runs zentavo-cli once and compares what it printed and its exit status with what is expected.
# -DPROGRAM=path -DARGS=a|b|c -DINPUT=file -DEXPECT_OUT=file -DEXPECT_ERR=file -DEXPECT_CODE=n
# An expected file may be left out; EXPECT_ERR_MATCH takes a regular expression instead.
string(REPLACE "|" ";" ARGS "${ARGS}")
set(input_args)
if(DEFINED INPUT)
  set(input_args INPUT_FILE ${INPUT})
endif()
execute_process(COMMAND ${PROGRAM} ${ARGS} ${input_args}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)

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
elseif(NOT out STREQUAL "")
  message(FATAL_ERROR "expected nothing on standard output, got:\n${out}")
endif()
if(DEFINED EXPECT_ERR)
  compare("standard error" "${err}" ${EXPECT_ERR})
endif()
if(DEFINED EXPECT_ERR_MATCH AND NOT err MATCHES "${EXPECT_ERR_MATCH}")
  message(FATAL_ERROR "standard error does not match '${EXPECT_ERR_MATCH}':\n${err}")
endif()
