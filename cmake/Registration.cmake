# A target that carries a registration table links with the script that orders it.
function(vor_registration_table target)
  target_link_options(${target} PRIVATE "-Wl,-T,${PROJECT_SOURCE_DIR}/cmake/qntom.ld")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${PROJECT_SOURCE_DIR}/cmake/qntom.ld")
endfunction()
