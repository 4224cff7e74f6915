// A PNG file from the user's disk, read for the program as the converter reads one: a palette
// image without transparency as its own colour numbers and palette, any other image as colours,
// laid over black where it is transparent. The file must pass the same rules as the converter's
// (src/hosts/png/png_check.h), checked in the same order and refused with the same reasons: its
// size first, then its chunks (whole, check sums, IHDR, PLTE, one run of IDAT, IEND), then its
// image data, inflated with a bound of one byte past what the header's size needs. Only then is
// it decoded: a palette image's rows here, any other image by the browser. The program maps the
// colours to the edition's (opened_picture.h). Nothing here needs a browser but the decoding of
// colours, so node's test runner reads the same files through it.
"use strict";

const PngImport = (() => {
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

  // The chunks, checked: {head, palette, transparent, image: [IDAT data]}.
  function chunks(bytes, largest) {
    if (bytes.length < 8 || kSignature.some((b, i) => bytes[i] !== b)) refuse("it is not a PNG file");
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    let head = null, palette = null, transparent = false, dataRun = false, dataOver = false;
    const image = [];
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
      if (name === "tRNS") transparent = true;
    }
    if (head.colourType === 3 && !palette) refuse("its palette is damaged");
    return {head, palette, transparent, image};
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

  // Checks the file against the rules; {head, palette, transparent, raw}, raw being the
  // inflated rows of a palette image read here (null otherwise). Throws the reason.
  async function check(bytes, largest) {
    if (bytes.length > kLargestFile) refuse(tooLarge);
    const found = chunks(bytes, largest);
    const ownRows = found.head.colourType === 3 && !found.transparent && found.head.interlace === 0;
    const raw = await inflate(found.image, inflatedSize(found.head), ownRows);
    return {...found, raw};
  }

  // {width, height, data, palette}: data holds a colour number a pixel when palette (red, green,
  // blue a colour, a whole number of colours) is there, red, green and blue a pixel otherwise.
  // An image larger than width x height is refused before it is decoded.
  async function read(bytes, largest) {
    const {head, palette, raw} = await check(bytes, largest);
    const {width, height} = head;
    if (raw) return {width, height, data: indicesOf(raw, head), palette: new Uint8Array(palette)};
    return {width, height, data: await coloursOf(bytes, width, height), palette: null};
  }

  // Whether a file of this many bytes may be read at all: asked before it is read.
  const refusedSize = (size) => (size > kLargestFile ? tooLarge : null);

  return {read, check, refusedSize, crc32};
})();
