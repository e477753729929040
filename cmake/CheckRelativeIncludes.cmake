# cmake -DFILE_LIST=<file holding "a;b;…"> -P CheckRelativeIncludes.cmake: fails naming
# every include in those files whose path climbs with "../". Each layer's headers are reached by "<folder>/name.h"
# through the include roots of the libraries it links; a relative path would go around them.
file(READ "${FILE_LIST}" files)
set(found "")
foreach(file IN LISTS files)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\./")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    string(APPEND found "\n  ${file}: ${line}")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "An include may not climb out of its folder with \"../\"; include the header by its "
                      "layer's path, \"<folder>/name.h\", from a library this one links:${found}")
endif()
