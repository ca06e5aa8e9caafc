# Raise said.wav's pitch by a factor and widen its rise and fall around the middle by another: retuned.wav.
form Retune
  sentence folder
  positive pitch
  positive melody
endform
random_initializeWithSeedUnsafelyButPredictably (1)
sound = Read from file: folder$ + "/said.wav"
pitch_track = To Pitch: 0, 75, 600
middle = Get quantile: 0, 0, 0.5, "Hertz"
selectObject: sound
manipulation = To Manipulation: 0.01, 75, 600
if middle <> undefined
  tier = Extract pitch tier
  Formula: "pitch * middle * (self / middle) ^ melody"
  plusObject: manipulation
  Replace pitch tier
endif
selectObject: manipulation
Get resynthesis (overlap-add)
Save as WAV file: folder$ + "/retuned.wav"
