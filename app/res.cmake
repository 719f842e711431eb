# Localized texts, image strips and cursors (kvxres: Core, Gui, zlib; no widgets)
# and the compiled-HTML help viewer (kvxhelp: widgets and libchm).
add_library(kvxres STATIC
  ${CMAKE_CURRENT_LIST_DIR}/kvxRes.h
  ${CMAKE_CURRENT_LIST_DIR}/kvxResPrivate.h
  ${CMAKE_CURRENT_LIST_DIR}/kvxRes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kvxResBuiltin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kvxResFormat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kvxResHelp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kvxResImages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kvxResScript.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kvxImagePack.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kvxImageStrip.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kvxImageIndex.h
  ${CMAKE_CURRENT_LIST_DIR}/kvxCursors.h
  ${CMAKE_CURRENT_LIST_DIR}/kvxCursors.cpp
)
target_link_libraries(kvxres PUBLIC Qt6::Core Qt6::Gui ZLIB::ZLIB kvxxml)

set(KVX_RES_DIR ${KVX_SOURCE_ROOT}/resources)
qt_add_resources(kvxres kvxres_data
  PREFIX /kvx
  BASE ${KVX_RES_DIR}
  FILES
    ${KVX_RES_DIR}/strings/kvxGeneral.xml
    ${KVX_RES_DIR}/strings/kvxProperties.xml
    ${KVX_RES_DIR}/strings/kvxDesigner.xml
    ${KVX_RES_DIR}/images/DesgnButtons.bin
    ${KVX_RES_DIR}/images/PreviewButtons.bin
    ${KVX_RES_DIR}/images/ObjectButtons.bin
    ${KVX_RES_DIR}/images/WizardButtons.bin
    ${KVX_RES_DIR}/cursors/kvxHAND.png
    ${KVX_RES_DIR}/cursors/kvxZOOM.png
    ${KVX_RES_DIR}/cursors/kvxFORMAT.png
    ${KVX_RES_DIR}/cursors/kvxPENCIL.png
)

find_library(KVX_CHM_LIBRARY chm REQUIRED)
find_path(KVX_CHM_INCLUDE_DIR chm_lib.h REQUIRED)

add_library(kvxhelp STATIC
  ${CMAKE_CURRENT_LIST_DIR}/kvxChmArchive.h
  ${CMAKE_CURRENT_LIST_DIR}/kvxChmArchive.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kvxHelpViewer.h
  ${CMAKE_CURRENT_LIST_DIR}/kvxHelpViewer.cpp
)
target_include_directories(kvxhelp PRIVATE ${KVX_CHM_INCLUDE_DIR})
target_link_libraries(kvxhelp PUBLIC Qt6::Widgets kvxres PRIVATE ${KVX_CHM_LIBRARY})
