# Give spoken.wav the timing and the pitch that singer.py wrote beside it.
form Sing
  sentence folder
endform
random_initializeWithSeedUnsafelyButPredictably (1)
Read from file: folder$ + "/spoken.wav"
manipulation = To Manipulation: 0.005, 70, 400
Read from file: folder$ + "/stretch"
plusObject: manipulation
Replace duration tier
Read from file: folder$ + "/pitch"
plusObject: manipulation
Replace pitch tier
selectObject: manipulation
Get resynthesis (overlap-add)
Save as WAV file: folder$ + "/sung.wav"
