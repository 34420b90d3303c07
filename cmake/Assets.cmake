# Gathers everything that the game reads at run time in assets/, beside the executable.
set(ZORV_ASSET_DIR ${CMAKE_BINARY_DIR}/assets)
set(gathered)

macro(zorv_copy_asset from to)
    add_custom_command(OUTPUT ${ZORV_ASSET_DIR}/${to} DEPENDS ${from} COMMENT "Copying ${to}"
                       COMMAND ${CMAKE_COMMAND} -E copy ${from} ${ZORV_ASSET_DIR}/${to})
    list(APPEND gathered ${ZORV_ASSET_DIR}/${to})
endmacro()

file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets assets/*)
list(FILTER files EXCLUDE REGEX "^sound/")  # sources for the baker
foreach(file ${files})
    zorv_copy_asset(${CMAKE_SOURCE_DIR}/assets/${file} ${file})
endforeach()

foreach(font Lato-Black.ttf Lato-BlackItalic.ttf materialdesignicons-webfont.ttf)
    find_file(FONT_${font} ${font} REQUIRED PATHS /usr/share/fonts /usr/local/share/fonts
              PATH_SUFFIXES truetype/lato truetype/materialdesignicons-webfont lato TTF)
    zorv_copy_asset(${FONT_${font}} fonts/${font})
endforeach()

# Sounds are baked from their recipes and note tables.
pkg_check_modules(FLUIDSYNTH REQUIRED IMPORTED_TARGET fluidsynth)
find_file(SOUND_FONT FluidR3Mono_GM.sf3 REQUIRED PATHS /usr/share/sounds/sf3 /usr/share/soundfonts)
zorv_sources(sources tools/baker)
add_executable(zorv-baker ${sources})
target_include_directories(zorv-baker PRIVATE tools src)  # src for the sound format that the game plays
target_link_libraries(zorv-baker PRIVATE PkgConfig::FLUIDSYNTH)

file(GLOB recipes CONFIGURE_DEPENDS assets/sound/*.json)
foreach(recipe ${recipes})
    get_filename_component(name ${recipe} NAME_WE)
    set(stamp ${CMAKE_BINARY_DIR}/CMakeFiles/${name}.baked)
    add_custom_command(OUTPUT ${stamp} DEPENDS zorv-baker ${recipe} COMMENT "Baking ${name}"
                       COMMAND zorv-baker ${SOUND_FONT} ${recipe} ${ZORV_ASSET_DIR}/sounds
                       COMMAND ${CMAKE_COMMAND} -E touch ${stamp})
    list(APPEND gathered ${stamp})
endforeach()

add_custom_target(zorv_assets DEPENDS ${gathered})
