// Reads the PNG pictures the tests meet: the tape player's indexed shots (1, 2, 4 or 8 bits a
// pixel) and the browser's own, 8-bit RGB or RGBA. Not interlaced.
import zlib from "node:zlib";

const kSignature = Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]);

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// Undoes the row filters; bpp is the bytes a pixel (at least 1).
function unfilter(data, rowBytes, height, bpp) {
  const out = Buffer.alloc(rowBytes * height);
  for (let y = 0; y < height; ++y) {
    const type = data[y * (rowBytes + 1)];
    const src = y * (rowBytes + 1) + 1, at = y * rowBytes, up = at - rowBytes;
    for (let i = 0; i < rowBytes; ++i) {
      const a = i >= bpp ? out[at + i - bpp] : 0;
      const b = y > 0 ? out[up + i] : 0;
      const c = y > 0 && i >= bpp ? out[up + i - bpp] : 0;
      const x = data[src + i];
      const predictor = [0, a, b, (a + b) >> 1, paeth(a, b, c)][type];
      if (predictor === undefined) throw new Error(`unknown row filter ${type}`);
      out[at + i] = (x + predictor) & 0xff;
    }
  }
  return out;
}

// {width, height, indexes (for a palette picture), palette: [[r,g,b]...], rgb(x, y): [r,g,b]}
export function readPng(bytes) {
  const buffer = Buffer.from(bytes);
  if (!buffer.subarray(0, 8).equals(kSignature)) throw new Error("not a PNG picture");
  let at = 8, header = null, palette = null;
  const data = [];
  while (at < buffer.length) {
    const length = buffer.readUInt32BE(at);
    const type = buffer.toString("latin1", at + 4, at + 8);
    const body = buffer.subarray(at + 8, at + 8 + length);
    if (type === "IHDR") {
      header = {width: body.readUInt32BE(0), height: body.readUInt32BE(4), depth: body[8], colourType: body[9], interlace: body[12]};
    } else if (type === "PLTE") {
      palette = [];
      for (let i = 0; i < body.length; i += 3) palette.push([body[i], body[i + 1], body[i + 2]]);
    } else if (type === "IDAT") {
      data.push(body);
    }
    at += 12 + length;
  }
  const {width, height, depth, colourType, interlace} = header;
  if (interlace !== 0) throw new Error("interlaced PNG pictures are not read here");
  const channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colourType];
  const rowBytes = Math.ceil((width * channels * depth) / 8);
  const rows = unfilter(zlib.inflateSync(Buffer.concat(data)), rowBytes, height, Math.max(1, (channels * depth) >> 3));
  if (colourType === 3) {
    const indexes = new Uint8Array(width * height);
    const perByte = 8 / depth, mask = (1 << depth) - 1;
    for (let y = 0; y < height; ++y) {
      for (let x = 0; x < width; ++x) {
        const byte = rows[y * rowBytes + Math.floor(x / perByte)];
        indexes[y * width + x] = (byte >> ((perByte - 1 - (x % perByte)) * depth)) & mask;
      }
    }
    return {width, height, indexes, palette, rgb: (x, y) => palette[indexes[y * width + x]]};
  }
  if (depth !== 8 || (colourType !== 2 && colourType !== 6)) throw new Error(`PNG colour type ${colourType} at ${depth} bits is not read here`);
  const rgb = (x, y) => {
    const i = y * rowBytes + x * channels;
    return [rows[i], rows[i + 1], rows[i + 2]];
  };
  return {width, height, rgb, alpha: colourType === 6 ? (x, y) => rows[y * rowBytes + x * 4 + 3] : () => 255};
}
