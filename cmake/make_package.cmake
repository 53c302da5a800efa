# Lays out the package folder: the programs, the data files and the docs,
# files.lst (the files with their sizes) and fenk214.zip (an archive of them).
# Run with cmake -P and -DPACKAGE_DIR=... -DFILES="path;path;..." (each
# file's source, copied in under its own name; the programs first). With
# -DSTRIP=strip-program the copies of the files named in -DPROGRAMS are
# stripped, the compiler's .comment and .note sections too.
file(MAKE_DIRECTORY ${PACKAGE_DIR})
set(names "")
foreach(source ${FILES})
  get_filename_component(name ${source} NAME)
  file(COPY_FILE ${source} ${PACKAGE_DIR}/${name})
  list(FIND PROGRAMS ${name} program_at)
  if(STRIP AND program_at GREATER -1)
    execute_process(COMMAND ${STRIP} --remove-section=.comment --remove-section=.note ${PACKAGE_DIR}/${name}
                    RESULT_VARIABLE stripped)
    if(NOT stripped EQUAL 0)
      message(FATAL_ERROR "${name} could not be stripped")
    endif()
  endif()
  list(APPEND names ${name})
endforeach()

# files.lst lists itself too: its lines have a fixed width, so its size is
# known once the other sizes are.
list(APPEND names files.lst)
function(write_list own_size)
  set(text "FENK 2.14 - BBS CD-DIRECTORY FORMATTER: the package's files\n\n")
  string(APPEND text "file               bytes\n")
  foreach(name ${names})
    if(name STREQUAL "files.lst")
      set(size ${own_size})
    else()
      file(SIZE ${PACKAGE_DIR}/${name} size)
    endif()
    string(LENGTH "${name}" name_length)
    string(LENGTH "${size}" size_length)
    math(EXPR pad "24 - ${name_length} - ${size_length}")
    string(REPEAT " " ${pad} blanks)
    string(APPEND text "${name}${blanks}${size}\n")
  endforeach()
  string(APPEND text "\nfenk214.zip holds all of the files above.\n")
  file(WRITE ${PACKAGE_DIR}/files.lst "${text}")
endfunction()
write_list(0000000)
file(SIZE ${PACKAGE_DIR}/files.lst list_size)
string(LENGTH "${list_size}" digits)
math(EXPR zeros "7 - ${digits}")
string(REPEAT " " ${zeros} lead)
write_list("${lead}${list_size}")

file(REMOVE ${PACKAGE_DIR}/fenk214.zip)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf fenk214.zip --format=zip ${names}
                WORKING_DIRECTORY ${PACKAGE_DIR} RESULT_VARIABLE zipped)
if(NOT zipped EQUAL 0)
  message(FATAL_ERROR "fenk214.zip could not be made")
endif()
