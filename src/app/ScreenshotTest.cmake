# The game binary takes a screenshot of the test scene and fails if the frame is blank.
# The offscreen driver needs no X server; Xvfb is the fallback where it is missing.
add_test(NAME vaultmire_screenshot
  COMMAND sh -c "\"$1\" --scene test --video-driver offscreen --screenshot \"$2\" || xvfb-run -a \"$1\" --scene test --video-driver x11 --screenshot \"$2\""
    sh $<TARGET_FILE:vaultmire> ${CMAKE_BINARY_DIR}/vaultmire_screenshot.png)
set_tests_properties(vaultmire_screenshot PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy" TIMEOUT 120)
