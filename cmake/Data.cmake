# The data folder: the drawings baked into pictures, the recordings and the font.

# The system's own comes first: a version manager's wrapper takes longer to start than a drawing does to bake.
find_program(PYTHON python3 HINTS /usr/bin REQUIRED)
find_file(ANDIKA_BOLD Andika-Bold.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/andika TTF REQUIRED)

set(data ${PROJECT_BINARY_DIR}/data)
set(bake ${PROJECT_SOURCE_DIR}/tools/pictures/bake.py)
set(data_files "")
# Pixels to a unit: the app draws a picture from no more, however large the screen.
set(PICTURE_DENSITY 2 CACHE STRING "Pixels to a unit in the app's pictures")
# A drawing's unit is a pixel at 96 dots per inch, as browsers show it. The pictures' headers give their density in
# dots per inch, and the app reads it back through this.
set(PICTURE_UNIT_DPI 96)
# Rows in each band of a picture, which the app decodes side by side. Its heap is set up for bands of this size.
set(PICTURE_BAND_ROWS 64)

# bake_picture(DRAWING PICTURE [OPTION...]), with bake.py's options.
function(bake_picture drawing picture)
    cmake_path(RELATIVE_PATH picture BASE_DIRECTORY ${PROJECT_BINARY_DIR} OUTPUT_VARIABLE baked)
    set(borrowed ${PROJECT_BINARY_DIR}/borrowed/${baked}.d)
    add_custom_command(OUTPUT ${picture}
        COMMAND ${PYTHON} ${bake} ${PROJECT_SOURCE_DIR}/${drawing} ${picture} --depfile ${borrowed}
            --unit-dpi ${PICTURE_UNIT_DPI} ${ARGN}
        DEPENDS ${PROJECT_SOURCE_DIR}/${drawing} ${bake}
        DEPFILE ${borrowed}
        COMMENT "Baking ${drawing}"
        VERBATIM)
endfunction()

macro(copy_to_data source path)
    add_custom_command(OUTPUT ${data}/${path}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${data}/${path}
        DEPENDS ${source}
        COMMENT "Copying ${path}"
        VERBATIM)
    list(APPEND data_files ${data}/${path})
endmacro()

file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
    assets/images/*.svg Skyletters/assets/images/*.svg)
foreach(drawing IN LISTS drawings)
    # name.svg makes name.png, and name.jpg.svg makes name.jpg.
    string(REGEX REPLACE "\\.svg$" ".png" picture ${drawing})
    string(REGEX REPLACE "\\.jpg\\.png$" ".jpg" picture ${picture})
    bake_picture(${drawing} ${data}/${picture} --density ${PICTURE_DENSITY} --band-rows ${PICTURE_BAND_ROWS})
    list(APPEND data_files ${data}/${picture})
endforeach()

file(GLOB_RECURSE recordings CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
    assets/audio/* Skyletters/assets/audio/*)
foreach(recording IN LISTS recordings)
    copy_to_data(${PROJECT_SOURCE_DIR}/${recording} ${recording})
endforeach()
copy_to_data(${ANDIKA_BOLD} assets/fonts/Andika-Bold.ttf)

set(icon ${PROJECT_BINARY_DIR}/pellumire.png)
bake_picture(assets/icon.svg ${icon})

add_custom_target(game_data ALL DEPENDS ${data_files} ${icon})
