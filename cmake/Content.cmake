# The programs find content/ and baked/ beside themselves, or in share/vorsa once installed.
set(baked ${PROJECT_BINARY_DIR}/baked)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${PROJECT_BINARY_DIR}/content SYMBOLIC)

foreach(weight SemiBold ExtraBold)
  find_file(FONT_${weight} Manrope-${weight}.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/manrope manrope TTF REQUIRED)
  file(COPY ${FONT_${weight}} DESTINATION ${baked})
endforeach()

file(GLOB baker_sources CONFIGURE_DEPENDS tools/baker/*.cpp)
add_executable(vorsa-bake ${baker_sources})
target_link_libraries(vorsa-bake PRIVATE PkgConfig::Svg fmt::fmt)

set(graphics ${PROJECT_SOURCE_DIR}/content/Graphics)
file(GLOB_RECURSE sheets CONFIGURE_DEPENDS RELATIVE ${graphics} ${graphics}/*.svg)
list(TRANSFORM sheets REPLACE \\.svg$ "")
foreach(sheet ${sheets})
  add_custom_command(OUTPUT ${baked}/${sheet}.index
                     COMMAND vorsa-bake ${graphics} ${baked} ${sheet}
                     DEPENDS vorsa-bake ${graphics}/${sheet}.svg
                     DEPFILE ${baked}/${sheet}.d
                     COMMENT "Baking ${sheet}")
  list(APPEND indexes ${baked}/${sheet}.index)
endforeach()
add_custom_target(vorsa_art DEPENDS ${indexes})

# A sheet that was deleted must not live on in the build folder.
file(GLOB_RECURSE stale ${baked}/*.index)
list(REMOVE_ITEM stale ${indexes})
if(stale)
  file(REMOVE ${stale})
endif()

install(TARGETS vorsa)
install(DIRECTORY content DESTINATION share/vorsa FILES_MATCHING PATTERN *.yaml PATTERN *.ogg PATTERN *.properties PATTERN Graphics EXCLUDE)
install(DIRECTORY ${baked} DESTINATION share/vorsa PATTERN *.d EXCLUDE)
install(FILES tools/desktop/vorsa.desktop DESTINATION share/applications)
install(FILES tools/desktop/vorsa.metainfo.xml DESTINATION share/metainfo RENAME example.vorsa.vorsa.metainfo.xml)
install(FILES tools/desktop/vorsa.6 DESTINATION share/man/man6)
install(FILES ${baked}/AppIcon/vorsa.png DESTINATION share/icons/hicolor/256x256/apps)
