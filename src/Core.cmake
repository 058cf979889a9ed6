# The toolkit-free core, declared once for the native build and the browser build: the texts, the
# model, the canvas, the controls, the panels, the redraw, the window logic and its actions.

# Flags every target of ours gets, through the core; third-party code is not built here.
option(DEPHASAGE_WERROR "Treat compiler warnings as errors" OFF)
add_library(dephasage_flags INTERFACE)
target_compile_options(dephasage_flags INTERFACE -Wall -Wextra -Wpedantic
  $<$<BOOL:${DEPHASAGE_WERROR}>:-Werror>)

# The catalogue of texts, po/fr.po, made into the core's table at build time (Debian's python3
# with python3-polib): a text the code names and the catalogue lacks, or a sentence called without
# one of its placeholders, stops the build.
get_filename_component(DEPHASAGE_RACINE "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
find_program(DEPHASAGE_PYTHON NAMES python3 PATHS /usr/bin /bin NO_DEFAULT_PATH)
find_program(DEPHASAGE_PYTHON NAMES python3 REQUIRED)
set(DEPHASAGE_TEXTES_GENERES "${CMAKE_BINARY_DIR}/textes-generes")
set(DEPHASAGE_GENERATEUR_TEXTES "${DEPHASAGE_RACINE}/tools/textes/generer.py")
add_custom_command(
  OUTPUT "${DEPHASAGE_TEXTES_GENERES}/texts/Textes.h" "${DEPHASAGE_TEXTES_GENERES}/texts/Textes.cpp"
  COMMAND "${DEPHASAGE_PYTHON}" "${DEPHASAGE_GENERATEUR_TEXTES}" "${DEPHASAGE_RACINE}/po/fr.po"
          --cpp "${DEPHASAGE_TEXTES_GENERES}"
  DEPENDS "${DEPHASAGE_RACINE}/po/fr.po" "${DEPHASAGE_GENERATEUR_TEXTES}"
  COMMENT "Catalogue of texts from po/fr.po")

add_library(dephasage_core STATIC
  ${CMAKE_CURRENT_LIST_DIR}/texts/Catalogue.cpp
  ${DEPHASAGE_TEXTES_GENERES}/texts/Textes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/model/Calibres.cpp
  ${CMAKE_CURRENT_LIST_DIR}/model/CircuitReadouts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/model/DecimalExact.cpp
  ${CMAKE_CURRENT_LIST_DIR}/model/Descriptions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/model/E12Series.cpp
  ${CMAKE_CURRENT_LIST_DIR}/model/GrandeursCircuit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/model/Compensation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/model/Resonance.cpp
  ${CMAKE_CURRENT_LIST_DIR}/model/Lissajous.cpp
  ${CMAKE_CURRENT_LIST_DIR}/model/MesureDephasage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/model/NumberText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/model/Oscilloscope.cpp
  ${CMAKE_CURRENT_LIST_DIR}/model/Puissances.cpp
  ${CMAKE_CURRENT_LIST_DIR}/model/Readouts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/model/Rounding.cpp
  ${CMAKE_CURRENT_LIST_DIR}/model/SampleTables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/model/SiPrefixes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/model/TablesTriphase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/model/Triphase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/model/TriphaseReadouts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/canvas/Canvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/canvas/Font.cpp
  ${CMAKE_CURRENT_LIST_DIR}/canvas/Line.cpp
  ${CMAKE_CURRENT_LIST_DIR}/canvas/Shapes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/canvas/Text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/canvas/Utf8.cpp
  ${CMAKE_CURRENT_LIST_DIR}/controls/Controls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panels/CircuitChain.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panels/Fleches.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panels/Graticule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panels/LabelPlacement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panels/LissajousFigure.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panels/MeasureMarkers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panels/Oscillogram.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panels/Phasors.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panels/PowerLines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panels/PowerTriangle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panels/ResonanceCurve.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panels/Scale.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panels/SchemaCircuit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panels/SchemaDessin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panels/CourbesTriphase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panels/PhaseursTriphase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/redraw/Calque.cpp
  ${CMAKE_CURRENT_LIST_DIR}/redraw/DessinPropre.cpp
  ${CMAKE_CURRENT_LIST_DIR}/redraw/Redessin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/redraw/CurseurTemps.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/About.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/CalibresEcran.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/EtatJson.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/FenetreTriphase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/ModeTriphase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/EtatCsv.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/JsonTriphase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/ModeOriginal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/ModeRLC.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/Modes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/SchemaFenetre.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/CourbeResonanceFenetre.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/OptionsAffichage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/Accessibility.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/LecturesMasquees.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/DescriptionsEcran.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/DescriptionsPanneaux.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/Announcements.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/PileGestionnaires.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/Handlers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/Layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/PhaseMeasure.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/PhaseTargets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/RedrawCycle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/TForm1.cpp
  ${CMAKE_CURRENT_LIST_DIR}/actions/Exercices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/actions/ExerciceJson.cpp
  ${CMAKE_CURRENT_LIST_DIR}/actions/SerieExercices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/actions/ApplyAction.cpp
  ${CMAKE_CURRENT_LIST_DIR}/actions/CaracteresTrompeurs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/actions/CommandesCircuit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/actions/PanneauTriphase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/actions/LigneSchema.cpp
  ${CMAKE_CURRENT_LIST_DIR}/actions/LigneCourbeResonance.cpp
  ${CMAKE_CURRENT_LIST_DIR}/actions/PanneauLateral.cpp
  ${CMAKE_CURRENT_LIST_DIR}/actions/PanneauxFenetre.cpp
  ${CMAKE_CURRENT_LIST_DIR}/actions/PanneauExercice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/actions/PoigneesMesure.cpp
  ${CMAKE_CURRENT_LIST_DIR}/actions/ReadAction.cpp
  ${CMAKE_CURRENT_LIST_DIR}/actions/ValeursSaisies.cpp
  ${CMAKE_CURRENT_LIST_DIR}/actions/Wording.cpp)
target_include_directories(dephasage_core PUBLIC ${CMAKE_CURRENT_LIST_DIR} ${DEPHASAGE_TEXTES_GENERES})

# fast_float (header only) reads decimal text as the nearest double in both builds: the browser
# compiler's libc++ has no std::from_chars for doubles. Its headers are copied beside the build,
# since the browser build must not see the rest of the system's include folder.
find_path(DEPHASAGE_FAST_FLOAT fast_float/fast_float.h PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(COPY ${DEPHASAGE_FAST_FLOAT}/fast_float DESTINATION ${CMAKE_BINARY_DIR}/fast_float_include)
target_include_directories(dephasage_core SYSTEM PRIVATE ${CMAKE_BINARY_DIR}/fast_float_include)

# JSON, written by the library (Debian's nlohmann-json3-dev, header only); the browser build
# declares the target itself, over the same headers.
if(NOT TARGET nlohmann_json::nlohmann_json)
  find_package(nlohmann_json 3.11 REQUIRED)
endif()
target_link_libraries(dephasage_core PUBLIC dephasage_flags nlohmann_json::nlohmann_json)
