// canvas_pixels.js - the device pixel ratio the game's window is told: the page's own
// canvasPixelRatio() (shell.html), which caps the canvas's backing store, in place of the
// screen's ratio. SDL sizes the canvas and its drawing by this one figure.
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio: function () {
    return typeof canvasPixelRatio === "function" ? canvasPixelRatio() : (devicePixelRatio || 1);
  },
});
