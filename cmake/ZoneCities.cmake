# The longitude of each time zone's principal city, read from tzdata at build time: the one table
# behind every front end's estimate of a place from its zone (the page's zones.js, the desktop's
# compiled table; Windows has no tzdata files when the program runs).
#
# zone1970.tab first (coordinates ±DDMM±DDDMM or ±DDMMSS±DDDMMSS), then zone.tab for the zones
# Debian keeps apart that zone1970.tab merges (Europe/Amsterdam, Asia/Kuala_Lumpur: Debian's
# tzdata.zi has them as zones of their own), then, for the older names a browser or a system may
# report, the links of tzdata.zi. Sets `result` to a list of NAME=SECONDS (of arc east), sorted, and
# the variable named after the arguments, if one is, to the zones the two tables list: the names
# tzdata gives them today, where a browser may still know some by an older one (Asia/Calcutta for
# Asia/Kolkata).
function(zentavo_zone_cities result zone_table zone_tab zone_links)
  set(entries "")
  set(listed "")
  foreach(table IN ITEMS ${zone_table} ${zone_tab})
    file(STRINGS ${table} rows ENCODING UTF-8 REGEX "^[A-Z][A-Z](,[A-Z][A-Z])*\t")
    foreach(row IN LISTS rows)
      string(REPLACE "\t" ";" fields "${row}")
      list(GET fields 1 place)
      list(GET fields 2 name)
      list(APPEND listed ${name})
      if(DEFINED longitude_${name})
        continue()
      endif()
      if(NOT place MATCHES "^[+-][0-9]+([+-])([0-9][0-9][0-9])([0-9][0-9])([0-9][0-9])?$")
        message(FATAL_ERROR "${table}: cannot read the coordinates '${place}' of ${name}")
      endif()
      set(seconds 0)
      if(CMAKE_MATCH_4)
        set(seconds ${CMAKE_MATCH_4})
      endif()
      math(EXPR arc "${CMAKE_MATCH_2} * 3600 + ${CMAKE_MATCH_3} * 60 + ${seconds}")
      if(CMAKE_MATCH_1 STREQUAL "-")
        math(EXPR arc "-${arc}")
      endif()
      set(longitude_${name} ${arc})
      list(APPEND entries "${name}=${arc}")
    endforeach()
  endforeach()
  file(STRINGS ${zone_links} links ENCODING UTF-8 REGEX "^L ")
  foreach(link IN LISTS links)
    string(REPLACE " " ";" fields "${link}")
    list(GET fields 1 target)
    list(GET fields 2 alias)
    if(DEFINED longitude_${target} AND NOT DEFINED longitude_${alias})
      set(longitude_${alias} ${longitude_${target}})
      list(APPEND entries "${alias}=${longitude_${target}}")
    endif()
  endforeach()
  list(SORT entries)
  set(${result} ${entries} PARENT_SCOPE)
  if(ARGC GREATER 4)
    list(REMOVE_DUPLICATES listed)
    list(SORT listed)
    set(${ARGV4} ${listed} PARENT_SCOPE)
  endif()
endfunction()

