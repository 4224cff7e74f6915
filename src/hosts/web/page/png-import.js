// A PNG file from the user's disk, read for the program as the converter reads one: a palette
// image without transparency as its own colour numbers and palette, any other image as colours,
// laid over black where it is transparent. The file must pass the same rules as the converter's
// (src/hosts/png/png_check.h), checked in the same order and refused with the same reasons: its
// size first, then its chunks (whole, check sums, IHDR, PLTE, one run of IDAT, IEND), then its
// image data, inflated with a bound of one byte past what the header's size needs. Only then is
// it decoded: a palette image's rows and a 16-bit image here (16-bit samples rounded to 8 bits as
// the converter's libpng rounds them; the browser would cut them), any other image by the
// browser. Of an animated PNG only the image itself is read, as the converter reads it: the
// animation's chunks are left out of what the browser is given. The program maps the colours to
// the edition's (opened_picture.h). Nothing here needs a browser but the decoding of
// colours, so node's test runner reads the same files through it.

const kSignature = [137, 80, 78, 71, 13, 10, 26, 10];
const kLargestFile = 64 * 1024 * 1024;
const kLargestChunk = 0x7fffffff;
// The compressed bytes handed to the inflater at a time: each can give at most about a
// thousand times as much, so no more than a few MB wait in the stream.
const kPiece = 4096;

// A reason for refusing the file, as the converter gives it.
class Refusal extends Error {}
const refuse = (why) => {
  throw new Refusal(why);
};
const tooLarge = `it is larger than ${kLargestFile / (1024 * 1024)} MB`;

const crcTable = (() => {
  const table = new Uint32Array(256);
  for (let n = 0; n < 256; ++n) {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    table[n] = c >>> 0;
  }
  return table;
})();

function crc32(bytes) {
  let c = 0xffffffff;
  for (let i = 0; i < bytes.length; ++i) c = crcTable[(c ^ bytes[i]) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

const kChannels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4};
const kDepths = {0: [1, 2, 4, 8, 16], 2: [8, 16], 3: [1, 2, 4, 8], 4: [8, 16], 6: [8, 16]};

function header(data, largest) {
  if (data.length !== 13) refuse("its header is damaged");
  const view = new DataView(data.buffer, data.byteOffset, 13);
  const head = {width: view.getUint32(0), height: view.getUint32(4), depth: data[8], colourType: data[9], interlace: data[12]};
  const depths = kDepths[head.colourType];
  if (head.width === 0 || head.height === 0 || head.width > kLargestChunk || head.height > kLargestChunk ||
      !depths || !depths.includes(head.depth) || data[10] !== 0 || data[11] !== 0 || head.interlace > 1)
    refuse("its header is damaged");
  if (head.width > largest.width || head.height > largest.height)
    refuse(`it is ${head.width} x ${head.height}, larger than ${
        largest.what || `the ${largest.width} x ${largest.height} screen`}`);
  return head;
}

function checkPalette(head, data, seenData, seenPalette) {
  const most = head.colourType === 3 ? 3 << head.depth : 768;
  if (seenData || seenPalette || head.colourType === 0 || head.colourType === 4 || data.length === 0 ||
      data.length % 3 !== 0 || data.length > 768 || data.length > most)
    refuse("its palette is damaged");
}

// The chunks of an animated PNG's animation (which the converter's libpng passes over).
const kAnimation = ["acTL", "fcTL", "fdAT"];

// The chunks, checked: {head, palette, transparent (the tRNS data, or null), image: [IDAT
// data], animation: [[from, to]] (the byte ranges of the animation's chunks)}.
function chunks(bytes, largest) {
  if (bytes.length < 8 || kSignature.some((b, i) => bytes[i] !== b)) refuse("it is not a PNG file");
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  let head = null, palette = null, transparent = null, dataRun = false, dataOver = false;
  const image = [], animation = [];
  for (let at = 8; ; ) {
    if (at + 8 > bytes.length) refuse("it is cut short");
    const length = view.getUint32(at);
    const name = String.fromCharCode(...bytes.subarray(at + 4, at + 8));
    if (length > kLargestChunk || !/^[A-Za-z]{4}$/.test(name))
      refuse("it is damaged (a part of it has no proper name or length)");
    if (at + 12 + length > bytes.length) refuse("it is cut short");
    if (view.getUint32(at + 8 + length) !== crc32(bytes.subarray(at + 4, at + 8 + length)))
      refuse("it is damaged (a check sum is wrong)");
    const data = bytes.subarray(at + 8, at + 8 + length);
    if (kAnimation.includes(name)) animation.push([at, at + 12 + length]);
    at += 12 + length;
    if (!head) {
      if (name !== "IHDR") refuse("its header is damaged");
      head = header(data, largest);
      continue;
    }
    if (name === "IDAT") {
      if (dataOver) refuse("its image data is damaged");
      dataRun = true;
      image.push(data);
      continue;
    }
    if (dataRun) dataOver = true;
    if (name === "IEND") break;
    if (name === "IHDR") refuse("its header is damaged");
    if (name === "PLTE") {
      checkPalette(head, data, dataRun, palette !== null);
      palette = data;
      continue;
    }
    if (name[0] >= "A" && name[0] <= "Z") refuse(`it needs a part of PNG that is not read here (${name})`);
    if (name === "tRNS") transparent = data;
  }
  if (head.colourType === 3 && !palette) refuse("its palette is damaged");
  return {head, palette, transparent, image, animation};
}

// The bytes of image data the header's size needs: a filter byte and the packed pixels for
// each row, of each of the seven passes when interlaced.
function inflatedSize({width, height, depth, colourType, interlace}) {
  const bits = depth * kChannels[colourType];
  const pass = (x0, dx, y0, dy) => {
    const w = width > x0 ? Math.floor((width - x0 + dx - 1) / dx) : 0;
    const h = height > y0 ? Math.floor((height - y0 + dy - 1) / dy) : 0;
    return w === 0 || h === 0 ? 0 : h * (1 + Math.ceil((w * bits) / 8));
  };
  if (interlace === 0) return pass(0, 1, 0, 1);
  return pass(0, 8, 0, 8) + pass(4, 8, 0, 8) + pass(0, 4, 4, 8) + pass(2, 4, 0, 4) + pass(0, 2, 2, 4) +
         pass(1, 2, 0, 2) + pass(0, 1, 1, 2);
}

// The image data inflated, exactly `needed` bytes, kept only when `keep`. The compressed bytes
// go in small pieces and the stream is given up one byte past `needed`, so a bomb costs little.
// A stream must end where the data ends: its last four bytes are the Adler-32 sum of what it
// inflates to, which tells bytes after its end (not every browser's inflater refuses them).
async function inflate(parts, needed, keep) {
  let part = 0, at = 0;
  const source = new ReadableStream({
    pull(controller) {
      while (part < parts.length && at >= parts[part].length) ++part, at = 0;
      if (part === parts.length) return controller.close();
      const piece = parts[part].subarray(at, at + kPiece);
      at += piece.length;
      controller.enqueue(piece);
    },
  }, {highWaterMark: 0});
  const reader = source.pipeThrough(new DecompressionStream("deflate")).getReader();
  const out = keep ? new Uint8Array(needed) : null;
  let got = 0, a = 1, b = 0;
  try {
    for (;;) {
      const {done, value} = await reader.read();
      if (done) break;
      if (value.length > needed - got) {
        reader.cancel().catch(() => {});
        refuse("it holds more image data than its size");
      }
      if (out) out.set(value, got);
      got += value.length;
      for (let i = 0; i < value.length; ++i) {
        a += value[i];
        b += a;
        if ((i & 4095) === 4095) a %= 65521, b %= 65521;
      }
      a %= 65521, b %= 65521;
    }
  } catch (error) {
    // The stream is damaged or cut short.
    if (error instanceof Refusal) throw error;
    refuse("its image data is damaged");
  }
  const tail = [];
  for (let p = parts.length - 1; p >= 0 && tail.length < 4; --p)
    for (let i = parts[p].length - 1; i >= 0 && tail.length < 4; --i) tail.unshift(parts[p][i]);
  const sum = tail.length === 4 ? ((tail[0] << 24) | (tail[1] << 16) | (tail[2] << 8) | tail[3]) >>> 0 : -1;
  if (sum !== ((b << 16) | a) >>> 0) refuse("its image data is damaged");
  if (got < needed) refuse("it holds less image data than its size");
  return out;
}

// The rows of a palette image, unfiltered, as one colour number a pixel.
function indicesOf(raw, {width, height, depth}) {
  const rowBytes = Math.ceil((width * depth) / 8);
  const rows = new Uint8Array(rowBytes * height);
  for (let y = 0; y < height; ++y) {
    const type = raw[y * (rowBytes + 1)];
    const src = y * (rowBytes + 1) + 1, at = y * rowBytes;
    for (let i = 0; i < rowBytes; ++i) {
      const a = i >= 1 ? rows[at + i - 1] : 0;
      const b = y > 0 ? rows[at - rowBytes + i] : 0;
      const c = y > 0 && i >= 1 ? rows[at - rowBytes + i - 1] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const paeth = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      const predictor = [0, a, b, (a + b) >> 1, paeth][type];
      if (predictor === undefined) refuse("a row of it is damaged");
      rows[at + i] = (raw[src + i] + predictor) & 0xff;
    }
  }
  const indices = new Uint8Array(width * height);
  const perByte = 8 / depth, mask = (1 << depth) - 1;
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const byte = rows[y * rowBytes + Math.floor(x / perByte)];
      indices[y * width + x] = (byte >> ((perByte - 1 - (x % perByte)) * depth)) & mask;
    }
  }
  return indices;
}

// The seven passes of an interlaced image (x0, dx, y0, dy); one of a plain one.
const kAdam7 = [[0, 8, 0, 8], [4, 8, 0, 8], [0, 4, 4, 8], [2, 4, 0, 4], [0, 2, 2, 4], [1, 2, 0, 2], [0, 1, 1, 2]];
const kPlain = [[0, 1, 0, 1]];

// The rows of one pass of w x h pixels of `bytesPerPixel` (for the filters) and `rowBytes`
// each, from raw[from]: unfiltered, without their filter bytes.
function unfilter(raw, from, w, h, bytesPerPixel, rowBytes) {
  const rows = new Uint8Array(rowBytes * h);
  for (let y = 0; y < h; ++y) {
    const type = raw[from + y * (rowBytes + 1)];
    const src = from + y * (rowBytes + 1) + 1, at = y * rowBytes;
    if (type > 4) refuse("a row of it is damaged");
    for (let i = 0; i < rowBytes; ++i) {
      const a = i >= bytesPerPixel ? rows[at + i - bytesPerPixel] : 0;
      const b = y > 0 ? rows[at - rowBytes + i] : 0;
      const c = y > 0 && i >= bytesPerPixel ? rows[at - rowBytes + i - bytesPerPixel] : 0;
      let predictor = 0;
      if (type === 1) predictor = a;
      else if (type === 2) predictor = b;
      else if (type === 3) predictor = (a + b) >> 1;
      else if (type === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        predictor = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      rows[at + i] = (raw[src + i] + predictor) & 0xff;
    }
  }
  return rows;
}

// A 16-bit sample in 8 bits: rounded, as libpng's simplified reader gives an opaque one.
const eight = (v) => Math.floor((v + 128) / 257);
// Laid over black: in linear light, as libpng composes one with alpha (to within a step).
const toLinear = (s) => (s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4);
const toSrgb = (l) => (l <= 0.0031308 ? l * 12.92 : 1.055 * l ** (1 / 2.4) - 0.055);
const overBlack = (v, alpha) => Math.round(255 * toSrgb((toLinear(v / 65535) * alpha) / 65535));

// The colours of a 16-bit image (grey or red, green and blue, with or without alpha or a tRNS
// colour), read here, over black.
function colours16(raw, {width, height, colourType, interlace}, transparent) {
  const channels = kChannels[colourType], bytesPerPixel = 2 * channels;
  const grey = colourType === 0 || colourType === 4, alphaChannel = colourType === 4 || colourType === 6;
  const key = transparent && !alphaChannel && transparent.length >= bytesPerPixel ? transparent : null;
  const rgb = new Uint8Array(width * height * 3);
  let from = 0;
  for (const [x0, dx, y0, dy] of interlace ? kAdam7 : kPlain) {
    const w = width > x0 ? Math.floor((width - x0 + dx - 1) / dx) : 0;
    const h = height > y0 ? Math.floor((height - y0 + dy - 1) / dy) : 0;
    if (w === 0 || h === 0) continue;
    const rowBytes = w * bytesPerPixel;
    const rows = unfilter(raw, from, w, h, bytesPerPixel, rowBytes);
    from += h * (rowBytes + 1);
    for (let y = 0; y < h; ++y) {
      for (let x = 0; x < w; ++x) {
        const at = y * rowBytes + x * bytesPerPixel;
        const sample = (c) => (rows[at + 2 * c] << 8) | rows[at + 2 * c + 1];
        const colour = grey ? [sample(0), sample(0), sample(0)] : [sample(0), sample(1), sample(2)];
        let alpha = alphaChannel ? sample(channels - 1) : null;
        if (key && rows.subarray(at, at + bytesPerPixel).every((byte, i) => byte === key[i])) alpha = 0;
        const out = 3 * ((y0 + y * dy) * width + x0 + x * dx);
        for (let c = 0; c < 3; ++c) rgb[out + c] = alpha === null && !key ? eight(colour[c]) : overBlack(colour[c], alpha ?? 65535);
      }
    }
  }
  return rgb;
}

// The file without the chunks of its animation, for the browser: only the image itself.
function stillImage(bytes, animation) {
  if (animation.length === 0) return bytes;
  const parts = [];
  let at = 0;
  for (const [from, to] of animation) {
    parts.push(bytes.subarray(at, from));
    at = to;
  }
  parts.push(bytes.subarray(at));
  return new Blob(parts, {type: "image/png"});
}

// Colours as the browser decodes them, with no colour management, over black.
async function coloursOf(bytes, width, height) {
  const file = bytes instanceof Blob ? bytes : new Blob([bytes], {type: "image/png"});
  let bitmap;
  try {
    bitmap = await createImageBitmap(file, {premultiplyAlpha: "none", colorSpaceConversion: "none"});
  } catch (error) {
    refuse("its image could not be decoded");
  }
  const canvas = document.createElement("canvas");
  canvas.width = width;
  canvas.height = height;
  const context = canvas.getContext("2d");
  context.drawImage(bitmap, 0, 0);
  const rgba = context.getImageData(0, 0, width, height, {colorSpace: "srgb"}).data;
  const rgb = new Uint8Array(width * height * 3);
  for (let i = 0, o = 0; i < rgba.length; i += 4, o += 3) {
    const alpha = rgba[i + 3];
    for (let c = 0; c < 3; ++c) rgb[o + c] = Math.round((rgba[i + c] * alpha) / 255);
  }
  return rgb;
}

// Checks the file against the rules; {head, palette, transparent, raw}, raw being the
// inflated rows of a palette image read here (null otherwise). Throws the reason.
async function check(bytes, largest) {
  if (bytes.length > kLargestFile) refuse(tooLarge);
  const found = chunks(bytes, largest);
  const ownRows = (found.head.colourType === 3 && !found.transparent && found.head.interlace === 0) || found.head.depth === 16;
  const raw = await inflate(found.image, inflatedSize(found.head), ownRows);
  return {...found, raw};
}

// {width, height, data, palette}: data holds a colour number a pixel when palette (red, green,
// blue a colour, a whole number of colours) is there, red, green and blue a pixel otherwise.
// An image larger than width x height is refused before it is decoded.
async function read(bytes, largest) {
  const {head, palette, transparent, raw, animation} = await check(bytes, largest);
  const {width, height} = head;
  if (raw && head.depth === 16) return {width, height, data: colours16(raw, head, transparent), palette: null};
  if (raw) return {width, height, data: indicesOf(raw, head), palette: new Uint8Array(palette)};
  return {width, height, data: await coloursOf(stillImage(bytes, animation), width, height), palette: null};
}

// Whether a file of this many bytes may be read at all: asked before it is read.
const refusedSize = (size) => (size > kLargestFile ? tooLarge : null);

export {read, check, refusedSize, crc32};
