# The program is built as three libraries, one per layer; each links only the ones below it
# (docs/architecture.md). A folder under src/ belongs to exactly one layer, whose library takes all
# of its files: the folder lists in the top CMakeLists.txt are the whole rule.

set(zandrel_layer_libraries zandrel_base zandrel_model zandrel_gui)
set(zandrel_layer_names base model program)

# Adds the folder's .cpp and .h files to the library of its layer, ZANDREL_FOLDER_LIBRARY, which
# zandrel_add_layer_folders sets.
# The text store's codec files are compiled once, for the build tool too: the base takes their
# objects (tools/textstore_gen).
# NO_UNITY keeps the folder's files out of the batches of the unity build: its files name their
# own helpers alike, one set a file.
function(zandrel_subsystem_sources)
  cmake_parse_arguments(ARG "NO_UNITY" "" "" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  get_target_property(codec_sources zandrel_textstore_codec SOURCES)
  list(REMOVE_ITEM sources ${codec_sources})
  target_sources(${ZANDREL_FOLDER_LIBRARY} PRIVATE ${sources})
  if(ARG_NO_UNITY)
    set_source_files_properties(${sources} TARGET_DIRECTORY ${ZANDREL_FOLDER_LIBRARY}
      PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
endfunction()

# Adds the folders under src/ that exist, each to i_library.
function(zandrel_add_layer_folders i_library)
  foreach(dir IN LISTS ARGN)
    if(EXISTS ${PROJECT_SOURCE_DIR}/src/${dir}/CMakeLists.txt)
      set(ZANDREL_FOLDER_LIBRARY ${i_library})
      add_subdirectory(${PROJECT_SOURCE_DIR}/src/${dir} ${PROJECT_BINARY_DIR}/src/${dir})
    endif()
  endforeach()
endfunction()

# Writes i_path: one line "<layer> <path below src/>" per source and header file of the three
# libraries and of the program, which the include check reads.
function(zandrel_write_layer_list i_path)
  set(lines "")
  foreach(library layer IN ZIP_LISTS zandrel_layer_libraries zandrel_layer_names)
    get_target_property(sources ${library} SOURCES)
    if(library STREQUAL "zandrel_base")
      get_target_property(codec_sources zandrel_textstore_codec SOURCES)
      list(APPEND sources ${codec_sources})
    elseif(library STREQUAL "zandrel_gui")
      get_target_property(program_sources zandrel SOURCES)
      list(APPEND sources ${program_sources})
    endif()
    foreach(path IN LISTS sources)
      cmake_path(ABSOLUTE_PATH path BASE_DIRECTORY ${PROJECT_SOURCE_DIR} NORMALIZE)
      cmake_path(IS_PREFIX ZANDREL_SRC_DIR ${path} NORMALIZE is_source)
      if(is_source)
        cmake_path(RELATIVE_PATH path BASE_DIRECTORY ${ZANDREL_SRC_DIR})
        string(APPEND lines "${layer} ${path}\n")
      endif()
    endforeach()
  endforeach()
  file(CONFIGURE OUTPUT ${i_path} CONTENT "${lines}")
endfunction()
