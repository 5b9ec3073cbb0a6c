# The tests hold what Zentavo says to English's recorded texts, so each runs in English whatever
# language the machine running it speaks: LC_ALL=C.UTF-8 outranks LC_MESSAGES and LANG, and under a
# C locale Zentavo leaves LANGUAGE unread, as gettext does. The C library's own messages (the
# cause of a failed save) still follow LANGUAGE, so it is unset too. A test of the languages
# themselves sets its own variables after these and so still speaks the language it asks for.
set(ZENTAVO_TESTS_IN_ENGLISH "LC_ALL=set:C.UTF-8;LANGUAGE=unset:")
# The same for the suites gtest_discover_tests adds, whose properties cannot carry a list: the
# locale alone, which is what Zentavo reads.
set(ZENTAVO_TESTS_IN_ENGLISH_LOCALE "LC_ALL=set:C.UTF-8")

# Every test this directory has added so far, in English before its own settings.
function(zentavo_tests_in_english)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
    get_test_property(${test} ENVIRONMENT_MODIFICATION own)
    if(own STREQUAL "NOTFOUND")
      set(own "")
    endif()
    set_tests_properties(${test} PROPERTIES ENVIRONMENT_MODIFICATION "${ZENTAVO_TESTS_IN_ENGLISH};${own}")
  endforeach()
endfunction()
