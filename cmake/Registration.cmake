# A target that carries a registration table links with the script that orders it.
function(vor_registration_table target)
  target_link_options(${target} PRIVATE "-Wl,-T,${PROJECT_SOURCE_DIR}/cmake/qntom.ld")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${PROJECT_SOURCE_DIR}/cmake/qntom.ld")
endfunction()

# Catalogs stand beside the libraries in the build's bin folder, where the feature modeler finds them.
function(vor_copy_catalogs folder)
  file(GLOB catalogs CONFIGURE_DEPENDS ${folder}/*.feat)
  foreach(catalog IN LISTS catalogs)
    get_filename_component(name ${catalog} NAME)
    configure_file(${catalog} ${CMAKE_BINARY_DIR}/bin/${name} COPYONLY)
  endforeach()
endfunction()
