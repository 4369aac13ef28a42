# The program's layers, each a static library that sees only its own headers and those of
# the layers below it.
#
# The sources name headers by folder ("AdTemplate/AdObj.h", "canvas/HitTest.h") or, for the
# files that lie loose in src/, by plain name ("AdEdit.h", "TfmAbout.h"). With src/ on an
# include path every layer could reach every other, so each layer gets a root of its own in
# the build tree, <build>/layers/<layer>/, holding a one-line forwarding header per header of
# the layer under the name the sources use. A library is given its own root and, through the
# layers it links, the roots below: a header of a higher layer is simply not found. Plain
# files, no links, so the same works on Windows.
#
# The compiler still finds a quoted include in the including file's own folder first, which
# no include path can take away from the loose files of src/. Every layer therefore also
# writes its files into one table, <build>/layers/layers.txt, which tools/check-layers.py
# reads to check every include of the program (the layers_includes test).

set(ORNAMO_LAYER_TABLE ${CMAKE_BINARY_DIR}/layers/layers.txt CACHE INTERNAL "")
set_property(GLOBAL PROPERTY ORNAMO_LAYER_ROWS "")
set_property(GLOBAL PROPERTY ORNAMO_LAYER_RANK 0)

# Writes a forwarding header for each header under <build>/layers/<layer>/<prefix>, and
# removes the forwarders there of headers that are gone. Unchanged forwarders are not
# rewritten, so a new configure rebuilds nothing.
function(ornamo_forward_headers layer prefix)
  set(dir ${CMAKE_BINARY_DIR}/layers/${layer}/${prefix})
  file(GLOB stale ${dir}/*.h)
  foreach(header ${ARGN})
    get_filename_component(name ${header} NAME)
    if(prefix)
      set(ORNAMO_FORWARDED_NAME "${prefix}/${name}")
    else()
      set(ORNAMO_FORWARDED_NAME "${name}")
    endif()
    set(ORNAMO_FORWARDED_HEADER ${header})
    configure_file(${CMAKE_SOURCE_DIR}/cmake/ForwardingHeader.h.in ${dir}/${name} @ONLY)
    list(REMOVE_ITEM stale ${dir}/${name})
  endforeach()
  if(stale)
    file(REMOVE ${stale})
  endif()
endfunction()

# Adds rows "<rank> <layer> <include name or -> <file>" to the layer table.
function(ornamo_layer_rows rank layer prefix)
  get_property(rows GLOBAL PROPERTY ORNAMO_LAYER_ROWS)
  foreach(file ${ARGN})
    get_filename_component(name ${file} NAME)
    if(NOT name MATCHES "\\.h$")
      set(name "-")
    elseif(prefix)
      set(name "${prefix}/${name}")
    endif()
    string(APPEND rows "${rank}\t${layer}\t${name}\t${file}\n")
  endforeach()
  set_property(GLOBAL PROPERTY ORNAMO_LAYER_ROWS "${rows}")
endfunction()

# ornamo_layer(<target> <layer> [FOLDERS <dir>...] [LOOSE <name>...] [EXCLUDE <file>...]
#              [LINKS <library>...])
# One layer, declared after the layers below it. FOLDERS are folders of the layer whose
# headers are named "<folder>/<header>"; LOOSE are files of src/ that belong to it, named
# without their extension when both the .cpp and the .h go (resource scripts and lone headers
# with it). It sees the layers it links (PUBLIC, so every layer above sees them too) and
# nothing else.
function(ornamo_layer target layer)
  cmake_parse_arguments(LAYER "" "" "FOLDERS;LOOSE;EXCLUDE;LINKS" ${ARGN})
  get_property(rank GLOBAL PROPERTY ORNAMO_LAYER_RANK)
  math(EXPR rank "${rank} + 1")
  set_property(GLOBAL PROPERTY ORNAMO_LAYER_RANK ${rank})

  set(sources "")
  foreach(folder ${LAYER_FOLDERS})
    get_filename_component(prefix ${folder} NAME)
    file(GLOB folder_sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    file(GLOB folder_headers CONFIGURE_DEPENDS ${folder}/*.h)
    file(GLOB folder_scripts CONFIGURE_DEPENDS ${folder}/*.rc)
    ornamo_forward_headers(${layer} ${prefix} ${folder_headers})
    # An excluded source (the program's entry) still belongs to the layer.
    ornamo_layer_rows(${rank} ${layer} ${prefix}
      ${folder_sources} ${folder_headers} ${folder_scripts})
    foreach(excluded ${LAYER_EXCLUDE})
      list(REMOVE_ITEM folder_sources ${folder}/${excluded})
    endforeach()
    list(APPEND sources ${folder_sources})
  endforeach()

  set(loose_headers "")
  set(loose_files "")
  foreach(name ${LAYER_LOOSE})
    if(name MATCHES "\\.")
      set(candidates ${CMAKE_SOURCE_DIR}/src/${name})
    else()
      set(candidates ${CMAKE_SOURCE_DIR}/src/${name}.cpp ${CMAKE_SOURCE_DIR}/src/${name}.h)
    endif()
    foreach(file ${candidates})
      if(NOT EXISTS ${file})
        message(FATAL_ERROR "Layer ${layer} names src/${name}, which is not there")
      endif()
      list(APPEND loose_files ${file})
      if(file MATCHES "\\.h$")
        list(APPEND loose_headers ${file})
      elseif(file MATCHES "\\.cpp$")
        list(APPEND sources ${file})
      endif()
    endforeach()
  endforeach()
  ornamo_forward_headers(${layer} "" ${loose_headers})
  ornamo_layer_rows(${rank} ${layer} "" ${loose_files})

  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_BINARY_DIR}/layers/${layer})
  target_link_libraries(${target} PUBLIC ${LAYER_LINKS})
endfunction()

# Writes the table of every layer's files; call once, after the last layer.
function(ornamo_write_layer_table)
  get_property(rows GLOBAL PROPERTY ORNAMO_LAYER_ROWS)
  file(GENERATE OUTPUT ${ORNAMO_LAYER_TABLE} CONTENT "${rows}")
endfunction()
