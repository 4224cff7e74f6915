// Reading the converter's command line.
#include "convert/convert_options.h"

namespace tw {
namespace {

// Walks the words once from left to right, filling the caller's options on the way and gathering
// whatever is not an option as file names, which are counted and stored only after the walk. The
// word after --edition is looked up by EditionNamed, which compares it with each edition's mode
// written in decimal, so "13" matches but "013" or "13 " gives null. A failure puts its message in
// error and returns false with the fields set so far left as they are, so the options count only
// when the result is true.
const EditionProfile* EditionNamed(const std::string& text) {
  for (const EditionProfile* edition : kAllEditions) {
    if (text == std::to_string(edition->mode)) return edition;
  }
  return nullptr;
}

}  // namespace

bool ParseConvertOptions(const std::vector<std::string>& args, ConvertOptions& options,
                         std::string& error) {
  std::vector<std::string> files;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      // Returns at once, before the file names are counted, so help needs no names and in and out
      // stay empty. A bad word before it still fails first, while those after it are not looked
      // at.
      options.help = true;
      return true;
    }
    if (arg == "--version") {
      options.version = true;
      return true;
    }
    if (arg == "--dither" || arg == "--no-dither") {
      // Each of the pair overwrites the other, so the last one given wins.
      options.dithering = arg == "--dither" ? Dithering::kWhenNeeded : Dithering::kNever;
      continue;
    }
    // A photo larger than the screen is always fitted now; the option stays taken.
    if (arg == "--fit") continue;
    if (arg == "--shown") {
      options.shown = true;
      continue;
    }
    if (arg == "--edition") {
      // The value must be a word of its own; "--edition=13" does not match above and ends as an
      // unknown option.
      if (i + 1 >= args.size()) {
        error = "--edition needs 13, 12 or 9";
        return false;
      }
      // Stepping i past the value keeps the loop from taking it for a file name; the message below
      // then finds the value at args[i].
      options.edition = EditionNamed(args[++i]);
      if (!options.edition) {
        error = "--edition: 13, 12 or 9, not '" + args[i] + "'";
        return false;
      }
      continue;
    }
    // A lone "-" and an empty word are kept as file names. A name that begins with a dash has to
    // be given with a folder, such as "./-a.png".
    if (arg.size() > 1 && arg[0] == '-') {
      error = "unknown option '" + arg + "' (try --help)";
      return false;
    }
    files.push_back(arg);
  }
  if (files.size() != 2) {
    error = files.size() < 2 ? "needs a picture to read and a file to write (try --help)"
                             : "takes one picture to read and one file to write, not " +
                                   std::to_string(files.size()) + " names (try --help)";
    return false;
  }
  options.in = files[0];
  options.out = files[1];
  return true;
}

// The text is fixed and not built from the parser or kAllEditions, so a new option or edition has
// to be added here by hand as well.
std::string ConvertHelp() {
  return "tintwell-convert - Tintwell pictures to PNG and back.\n"
         "\n"
         "Usage: tintwell-convert IN.SSF OUT.png --edition 13|12|9 [--shown]\n"
         "       tintwell-convert IN.png|IN.jpg OUT.SSF [--edition 13|12|9] [--no-dither]\n"
         "\n"
         "A picture file becomes an indexed PNG of the edition's screen (320x200 for 13,\n"
         "640x480 for 12, 640x350 for 9) in its colours, as the edition shows it after a load.\n"
         "A PNG or a JPEG becomes a picture file in the edition's colours: a PNG in its own "
         "palette\n"
         "keeps its colour numbers, one in its colours keeps them exactly, and other colours\n"
         "are dithered (error diffusion), so that areas keep their colour. Only what the\n"
         "edition's save keeps is written: the pixels inside the picture frame that are not\n"
         "black. A PNG of the screen's size is taken as it is; any other lies whole inside\n"
         "the picture frame, below the status bar, scaled down into it (its shape on the 4:3\n"
         "screen kept) when it is larger, up to 8192 x 8192. Without --edition the PNG's size\n"
         "chooses the edition when it is one of the three screens.\n"
         "\n"
         "The output's name says what to write: NAME.png a PNG, NAME.SSF a picture file (any\n"
         "letter case). Only a regular file that may be written is replaced, never the input.\n"
         "\n"
         "  --edition N   13, 12 or 9\n"
         "  --dither      dither colours the edition does not have (the default)\n"
         "  --no-dither   take the nearest colour for each pixel\n"
         "  --fit         taken as before: a photo larger than the screen is always scaled\n"
         "                down into the picture frame, up to 8192 x 8192 (give --edition)\n"
         "  --shown       write the PNG as the window shows the screen: 640x480 at 4:3, each\n"
         "                screen pixel whole (a screenshot's shape); such a PNG, and a\n"
         "                screenshot, read back to the same picture with --edition\n"
         "  --help        show this help and exit\n"
         "  --version     show the version and exit\n"
         "\n"
         "Exit status: 0 when the picture was written; 2 for a bad command line, a picture\n"
         "that cannot be read or does not fit, or an output that cannot be written.\n";
}

}  // namespace tw
