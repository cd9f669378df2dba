# The game binary as a player runs it: refused command lines and save paths, and the quit signals.
foreach(script command_line quit_signals)
  add_test(NAME vaultmire_${script}
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/app/${script}.sh $<TARGET_FILE:vaultmire>)
  set_tests_properties(vaultmire_${script} PROPERTIES
    ENVIRONMENT "SDL_AUDIODRIVER=dummy;VAULTMIRE_SAVE_PATH=${CMAKE_BINARY_DIR}/app-test-save.db"
    TIMEOUT 600)
endforeach()
