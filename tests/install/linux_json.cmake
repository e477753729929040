# cmake -DPROGRAM=<the Linux Korvel> -DZONE=<IANA id> -DMOMENT=<YYYY-MM-DD HH:MM>
#       -DLONGITUDE=<degrees> -DOUT=<file> -DCONFIG=<folder> -P linux_json.cmake
# What the Linux program prints with --json for that moment, zone and longitude, for the
# Windows installer's test to compare the installed program with; its settings are those
# of an empty CONFIG folder, never the user's.
execute_process(COMMAND "${CMAKE_COMMAND}" -E env "TZ=${ZONE}" "XDG_CONFIG_HOME=${CONFIG}" "${PROGRAM}" --at "${MOMENT}" --longitude "${LONGITUDE}"
                        --json
                OUTPUT_FILE "${OUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --json ended with ${status}")
endif()
