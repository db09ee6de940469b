# panoly_refuse_qt(target [file...]): the target runs headless, so configuring
# fails if any of its sources, or of the files given, includes a Qt header.
function(panoly_refuse_qt target)
  get_target_property(sources ${target} SOURCES)
  if(NOT sources)
    set(sources "")  # a header-only library lists its files itself
  endif()
  get_target_property(dir ${target} SOURCE_DIR)
  foreach(source ${sources} ${ARGN})
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir})
    file(STRINGS ${source} qt_includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]Q")
    if(qt_includes)
      message(FATAL_ERROR "${source} includes Qt: ${target} must not")
    endif()
  endforeach()
endfunction()
