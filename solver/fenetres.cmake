# The supplementary-equations editor and the solve's windows.
target_sources(logique_solveur PRIVATE ${CMAKE_CURRENT_LIST_DIR}/editeur_eqsup.cpp)
if(SOLIDOR_GUI)
  target_sources(solidor_fenetres PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/frmeqsup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmptdecalcul.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmequation.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pilote_resolution.cpp
    ${CMAKE_CURRENT_LIST_DIR}/branchement_solveur.cpp)
endif()
