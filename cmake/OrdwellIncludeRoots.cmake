# Include folders that hold only what a library's users may include.
#
# A library's headers are included by a path that starts with a folder name ("services/...",
# "shared/...", "sim/Bench.h"). Exporting the folder above them (the checkout, app/) would let
# every user include whatever else lies there. Instead each library exports a folder of the build
# tree that holds links to its own headers only, so that the compiler refuses an include of a
# library that a unit does not link: an upward include of the program's layers, the SDK's or the
# bench's internals. The links' paths lie in the build tree, which the compiler cache takes
# relative to the checkout like the sources (README.md, "Building faster").

# ordwell_include_root(TARGET SCOPE ROOT PATH SOURCE [PATH SOURCE ...]): the folder ROOT of the
# build tree holds, at each PATH, a link to SOURCE (a folder or a header), and nothing else;
# TARGET includes it with SCOPE (PUBLIC, PRIVATE, INTERFACE). It is made anew at each configure,
# so a header taken out of the list is no longer includable.
function(ordwell_include_root target scope root)
  set(folder ${CMAKE_BINARY_DIR}/include/${root})
  # Removes the links, never what they point to.
  file(REMOVE_RECURSE ${folder})
  set(pairs ${ARGN})
  while(pairs)
    list(POP_FRONT pairs path source)
    get_filename_component(parent ${folder}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${source} ${folder}/${path} SYMBOLIC)
  endwhile()
  target_include_directories(${target} ${scope} ${folder})
endfunction()

# ordwell_layer_include_root(TARGET LAYER): TARGET is (or is part of) the program's layer LAYER,
# the folder app/LAYER, included as "LAYER/...". Its users see it beside the roots of the layers
# it links, none above.
function(ordwell_layer_include_root target layer)
  ordwell_include_root(${target} PUBLIC app-${layer} ${layer} ${PROJECT_SOURCE_DIR}/app/${layer})
endfunction()
