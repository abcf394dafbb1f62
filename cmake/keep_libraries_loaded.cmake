# In the sanitizer build, every program links a dlclose that does nothing, so that a library that
# is unloaded before the leak check stays mapped for it (see keep_libraries_loaded.cpp). The
# program exports it, so that the libraries it loads find it before the sanitizer runtime's.
add_library(tambri_keep_libraries_loaded OBJECT ${PROJECT_SOURCE_DIR}/tests/sanitizers/keep_libraries_loaded.cpp)
target_link_options(tambri_keep_libraries_loaded INTERFACE -Wl,--export-dynamic-symbol=dlclose)

# Links it into the programs of the folder $folder and of the folders below.
function(tambri_keep_libraries_loaded_in folder)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      target_link_libraries(${target} PRIVATE tambri_keep_libraries_loaded)
    endif()
  endforeach()
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder ${subfolders})
    tambri_keep_libraries_loaded_in(${subfolder})
  endforeach()
endfunction()

tambri_keep_libraries_loaded_in(${PROJECT_SOURCE_DIR})
