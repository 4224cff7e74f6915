// A photo opened on the page: whatever picture the browser's own decoder reads (JPEG, WebP,
// AVIF, GIF, PNG, HEIC where it can), its size looked at before it is decoded, and one larger
// than the picture inside the frame scaled down into it by the browser at the shape the 4:3
// screen shows it (as the native programs fit one, fit_picture.h). The program then places it
// whole below the status bar and maps its colours (opened_picture.h).

const kLargestSide = 8192;

// The picture inside the frame of a screen.
const room = (screen) => ({width: screen.width - 2, height: screen.height - 20});

// Whether a width x height picture must be scaled down first: larger than the room, and not of
// the screen's own size or its shown size (which are taken as they are).
function mustFit(screen, width, height) {
  if (width === screen.width && height === screen.height) return false;
  // 640 x 480 is the screen as shown (the page's download), which the program reads back.
  if (width === 640 && height === 480) return false;
  const r = room(screen);
  return width > r.width || height > r.height;
}

// Its size in the room, as FittedSize works it out.
function fittedSize(screen, width, height) {
  const r = room(screen);
  const pixel = (4 * screen.height) / (3 * screen.width);
  const shape = width / height;
  let w = r.width, h = r.height;
  if ((shape * h) / pixel <= r.width)
    w = (shape * h) / pixel;
  else
    h = (w * pixel) / shape;
  const clamp = (v, most) => Math.min(Math.max(Math.round(v), 1), most);
  return {width: clamp(w, r.width), height: clamp(h, r.height)};
}

// The picture's size from the browser, before its pixels are decoded.
async function sizeOf(blob) {
  const url = URL.createObjectURL(blob);
  try {
    const image = new Image();
    await new Promise((resolve, reject) => {
      image.onload = resolve;
      image.onerror = () => reject(new Error('the browser cannot read it as a picture'));
      image.src = url;
    });
    return {width: image.naturalWidth, height: image.naturalHeight};
  } finally {
    URL.revokeObjectURL(url);
  }
}

// {width, height, data: red, green, blue a pixel, palette: null}, fitted when it must be;
// throws the reason.
async function decoded(bytes, type, screen) {
  const blob = new Blob([bytes], {type: type || ''});
  const size = await sizeOf(blob);
  if (size.width < 1 || size.height < 1)
    throw new Error('the browser cannot read it as a picture');
  if (size.width > kLargestSide || size.height > kLargestSide)
    throw new Error(`it is ${size.width} x ${size.height}, larger than a picture is taken (${
        kLargestSide} x ${kLargestSide})`);
  const {width, height} = mustFit(screen, size.width, size.height) ?
      fittedSize(screen, size.width, size.height) :
      size;
  let bitmap;
  try {
    bitmap = await createImageBitmap(blob, {
      resizeWidth: width,
      resizeHeight: height,
      resizeQuality: 'high',
      premultiplyAlpha: 'none',
      colorSpaceConversion: 'none'
    });
  } catch (error) {
    throw new Error('the browser cannot read it as a picture');
  }
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  const context = canvas.getContext('2d');
  context.drawImage(bitmap, 0, 0);
  bitmap.close();
  const rgba = context.getImageData(0, 0, width, height, {colorSpace: 'srgb'}).data;
  const data = new Uint8Array(width * height * 3);
  for (let i = 0, o = 0; i < rgba.length; i += 4, o += 3) {
    const alpha = rgba[i + 3];
    for (let c = 0; c < 3; ++c) data[o + c] = Math.round((rgba[i + c] * alpha) / 255);
  }
  return {width, height, data, palette: null};
}

export {kLargestSide, mustFit, fittedSize, decoded};
