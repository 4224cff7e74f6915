// A PNG file from the user's disk, read for the program as the converter reads one: a palette
// image without transparency as its own colour numbers and palette, any other image as colours,
// laid over black where it is transparent. The browser decodes the image (a palette image's
// rows are inflated here, since the browser gives only colours); the program maps the colours
// to the edition's (opened_picture.h).
"use strict";

const PngImport = (() => {
  const kSignature = [137, 80, 78, 71, 13, 10, 26, 10];

  // The chunks: [{type, data}] in order.
  function chunks(bytes) {
    if (bytes.length < 8 || kSignature.some((b, i) => bytes[i] !== b)) throw new Error("it is not a PNG file");
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    const found = [];
    for (let at = 8; at + 8 <= bytes.length;) {
      const length = view.getUint32(at);
      const type = String.fromCharCode(...bytes.subarray(at + 4, at + 8));
      found.push({type, data: bytes.subarray(at + 8, at + 8 + length)});
      at += 12 + length;
      if (type === "IEND") break;
    }
    return found;
  }

  function header(found) {
    const ihdr = found.find((c) => c.type === "IHDR");
    if (!ihdr || ihdr.data.length < 13) throw new Error("its header is missing");
    const view = new DataView(ihdr.data.buffer, ihdr.data.byteOffset, 13);
    return {width: view.getUint32(0), height: view.getUint32(4), depth: ihdr.data[8], colourType: ihdr.data[9], interlace: ihdr.data[12]};
  }

  async function inflate(parts) {
    const stream = new Blob(parts).stream().pipeThrough(new DecompressionStream("deflate"));
    return new Uint8Array(await new Response(stream).arrayBuffer());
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
        if (predictor === undefined) throw new Error("a row of it is damaged");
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

  // Colours as the browser decodes them, with no colour management, over black.
  async function coloursOf(bytes, width, height) {
    const bitmap = await createImageBitmap(new Blob([bytes], {type: "image/png"}), {premultiplyAlpha: "none", colorSpaceConversion: "none"});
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

  // {width, height, data, palette}: data holds a colour number a pixel when palette (red, green,
  // blue a colour) is there, red, green and blue a pixel otherwise. An image larger than
  // width x height is refused before it is decoded.
  async function read(bytes, largest) {
    const found = chunks(bytes);
    const head = header(found);
    const {width, height} = head;
    if (width > largest.width || height > largest.height)
      throw new Error(`it is ${width} x ${height}, larger than the ${largest.width} x ${largest.height} screen`);
    const plte = found.find((c) => c.type === "PLTE");
    const transparent = found.some((c) => c.type === "tRNS");
    if (head.colourType === 3 && plte && !transparent && head.interlace === 0) {
      const raw = await inflate(found.filter((c) => c.type === "IDAT").map((c) => c.data));
      return {width, height, data: indicesOf(raw, head), palette: new Uint8Array(plte.data)};
    }
    return {width, height, data: await coloursOf(bytes, width, height), palette: null};
  }

  return {read};
})();
