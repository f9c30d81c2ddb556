/*
 * Turns PNG and JPEG bytes into 8-bit RGBA pixels and writes such pixels back to files, through
 * libpng and libjpeg. decode picks a reader by the leading bytes; the reader fills a local picture
 * and moves it to the caller at the very end, so a failed decode leaves the caller's picture as it
 * was. Both libraries report errors by a long jump to the setjmp in the function that started the
 * work, which frees the library's state and returns false with the message. The writers check the
 * pixel buffer and open the file before they set up an encoder.
 */
#include "engine/textures/ImageCodec.h"

#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

namespace engine {

namespace {

bool isPng(const std::string& bytes) {
  // The size test comes first because png_sig_cmp reads 8 bytes; it returns 0 on a match.
  return bytes.size() >= 8 && png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) == 0;
}
bool isJpeg(const std::string& bytes) {
  // The casts matter where char is signed: the byte 0xFF would read as -1 and not equal 0xFF.
  return bytes.size() >= 3 && static_cast<uint8_t>(bytes[0]) == 0xFF &&
         static_cast<uint8_t>(bytes[1]) == 0xD8 && static_cast<uint8_t>(bytes[2]) == 0xFF;
}

// libpng reports errors by long jump; its message is kept for the caller.
struct PngErrors {
  std::string message;
};
// Runs inside libpng, which does not expect it to return. The text is copied into the caller's
// PngErrors before the jump, so it outlives the png struct that the error branch destroys.
void pngError(png_structp png, png_const_charp message) {
  auto* errors = static_cast<PngErrors*>(png_get_error_ptr(png));
  if (errors) errors->message = message ? message : "unknown error";
  png_longjmp(png, 1);
}
// Warnings are dropped and the work goes on.
void pngWarning(png_structp, png_const_charp) {}

// A read position in the caller's string; it borrows the bytes, which must outlive the decode.
struct PngSource {
  const std::string* bytes;
  size_t offset;
};
// libpng's read callback must deliver exactly `length` bytes or fail. With 100 bytes and offset
// 90, a request for 20 reaches 110, so png_error jumps away and the copy is not reached.
void readFromMemory(png_structp png, png_bytep out, png_size_t length) {
  auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
  if (source->offset + length > source->bytes->size()) png_error(png, "the file ends inside the picture");
  std::memcpy(out, source->bytes->data() + source->offset, length);
  source->offset += length;
}

bool decodePng(const std::string& bytes, ImageCodec::Image& image, std::string& error) {
  PngErrors errors;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &errors, pngError, pngWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // One test covers both failed allocations, since info is also null when png is.
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    error = "out of memory";
    return false;
  }
  // These objects are declared before setjmp so that a jump stays within their scope and their
  // destructors still run on return.
  PngSource source{&bytes, 0};
  std::vector<png_bytep> rows;
  ImageCodec::Image decoded;
  // Returns 0 when first called; an error in a later libpng call brings control back here with a
  // non-zero value.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    error = errors.message;
    return false;
  }
  png_set_read_fn(png, &source, readFromMemory);
  png_read_info(png, info);
  png_uint_32 width = 0, height = 0;
  int depth = 0, colour = 0;
  png_get_IHDR(png, info, &width, &height, &depth, &colour, nullptr, nullptr, nullptr);
  // Whatever the layout, 8 bits of R, G, B and A.
  png_set_strip_16(png);
  // Samples of 1, 2 or 4 bits are spread to one a byte.
  png_set_packing(png);
  if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
  // Transparency kept in a tRNS chunk becomes a real alpha channel, for palette pictures too.
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  // Adds an opaque alpha byte after B where the row has no alpha by this point; rows that already
  // have one are left alone.
  png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  // Has to be asked for before png_read_update_info; png_read_image then runs every pass of an
  // interlaced file.
  png_set_interlace_handling(png);
  // Makes the info struct describe the rows after the conversions, which the row size test below
  // relies on.
  png_read_update_info(png, info);
  // Guards the buffer sized below: a width of 10 must give rows of 40 bytes, as longer rows would
  // run into the next one. png_error jumps to the setjmp branch above.
  if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * 4)
    png_error(png, "unexpected pixel layout");
  decoded.width = static_cast<int>(width);
  decoded.height = static_cast<int>(height);
  decoded.rgba.resize(static_cast<size_t>(width) * height * 4);
  // The row pointers point into decoded.rgba, so it must not be resized from here until the
  // picture is read.
  rows.resize(height);
  for (png_uint_32 row = 0; row < height; ++row)
    rows[row] = &decoded.rgba[static_cast<size_t>(row) * width * 4];
  png_read_image(png, rows.data());
  // Reads on to the closing chunk, so a file cut off after its pixels is still refused.
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  image = std::move(decoded);
  return true;
}

// libjpeg reports errors through a callback that must not return.
struct JpegErrors {
  // Must stay the first member: jpegError turns the pointer to the manager into a pointer to the
  // whole struct.
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};
// Formats the message while the library's state still exists, then jumps to the setjmp of the
// running decode or write.
void jpegError(j_common_ptr info) {
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  info->err->format_message(info, errors->message);
  std::longjmp(errors->jump, 1);
}
// Replaces the library's own handler, which prints to stderr. Warnings do not stop the work, so a
// JPEG with damage the library can bridge still decodes.
void jpegQuiet(j_common_ptr, int) {}

bool decodeJpeg(const std::string& bytes, ImageCodec::Image& image, std::string& error) {
  jpeg_decompress_struct info;
  JpegErrors errors;
  // Fills in the default handlers, two of which are then replaced. This must come before
  // jpeg_create_decompress, which already reports its errors through info.err.
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = jpegError;
  errors.manager.emit_message = jpegQuiet;
  ImageCodec::Image decoded;
  std::vector<uint8_t> row;
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    error = errors.message;
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  jpeg_read_header(&info, TRUE);
  // Has to stand between reading the header, which picks a default, and starting the decode.
  // Greyscale and YCbCr files then arrive as three bytes a pixel.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  // The output size is settled by jpeg_start_decompress, so it is not read earlier.
  decoded.width = static_cast<int>(info.output_width);
  decoded.height = static_cast<int>(info.output_height);
  decoded.rgba.resize(static_cast<size_t>(decoded.width) * decoded.height * 4);
  row.resize(static_cast<size_t>(decoded.width) * 3);
  while (info.output_scanline < info.output_height) {
    // Taken before the read, because jpeg_read_scanlines advances output_scanline.
    const size_t y = info.output_scanline;
    JSAMPROW rows[1] = {row.data()};
    jpeg_read_scanlines(&info, rows, 1);
    uint8_t* out = &decoded.rgba[y * decoded.width * 4];
    // Widens RGB to RGBA: pixel 2 moves from row bytes 6-8 to output bytes 8-10, and byte 11
    // becomes opaque alpha.
    for (int x = 0; x < decoded.width; ++x) {
      out[x * 4 + 0] = row[x * 3 + 0];
      out[x * 4 + 1] = row[x * 3 + 1];
      out[x * 4 + 2] = row[x * 3 + 2];
      out[x * 4 + 3] = 0xFF;
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  image = std::move(decoded);
  return true;
}

// Closes the file on each way out of a writer, the setjmp branch included.
struct FileCloser {
  void operator()(std::FILE* file) const {
    if (file) std::fclose(file);
  }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The file to write `image` to; none (and why) when the picture has no
// pixels or the file cannot be made.
File openForWriting(const std::string& path, const ImageCodec::Image& image, std::string& error) {
  // Checked before fopen, so a bad picture does not empty an existing file. A 2 x 3 picture must
  // hold 24 bytes.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
    error = "the picture has no pixels or a pixel buffer of the wrong size";
    return nullptr;
  }
  File file(std::fopen(path.c_str(), "wb"));
  if (!file) error = "cannot open the file for writing";
  return file;
}

}  // namespace

bool ImageCodec::decode(const std::string& bytes, Image& image, std::string& error) {
  if (isPng(bytes)) return decodePng(bytes, image, error);
  if (isJpeg(bytes)) return decodeJpeg(bytes, image, error);
  error = bytes.empty() ? "the file is empty" : "not a PNG or JPEG picture";
  return false;
}

bool ImageCodec::writePng(const std::string& path, const Image& image, std::string& error) {
  File file = openForWriting(path, image, error);
  if (!file) return false;
  PngErrors errors;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &errors, pngError, pngWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    error = "out of memory";
    return false;
  }
  std::vector<png_bytep> rows(static_cast<size_t>(image.height));
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    error = errors.message;
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // libpng takes non-const row pointers, hence the cast. No conversion is set, so the RGBA bytes
  // go out in the order they are stored.
  for (int row = 0; row < image.height; ++row)
    rows[static_cast<size_t>(row)] =
        const_cast<png_bytep>(&image.rgba[static_cast<size_t>(row) * image.width * 4]);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Pushes out what stdio still buffers, so that a full disk shows up here; FileCloser does not
  // look at the result of fclose.
  if (std::fflush(file.get()) != 0) {
    error = "the file could not be written";
    return false;
  }
  return true;
}

bool ImageCodec::writeJpeg(const std::string& path, const Image& image, int quality, std::string& error) {
  File file = openForWriting(path, image, error);
  if (!file) return false;
  jpeg_compress_struct info;
  JpegErrors errors;
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = jpegError;
  errors.manager.emit_message = jpegQuiet;
  std::vector<uint8_t> row(static_cast<size_t>(image.width) * 3);
  if (setjmp(errors.jump)) {
    jpeg_destroy_compress(&info);
    error = errors.message;
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file.get());
  info.image_width = static_cast<JDIMENSION>(image.width);
  info.image_height = static_cast<JDIMENSION>(image.height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // Needs in_color_space to be set already, and resets the quality, so jpeg_set_quality has to
  // follow it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  // jpeg_write_scanlines advances next_scanline, which drives the loop.
  while (info.next_scanline < info.image_height) {
    const uint8_t* in = &image.rgba[static_cast<size_t>(info.next_scanline) * image.width * 4];
    // Copies R, G and B and skips alpha: pixel 2 goes from input bytes 8-10 to row bytes 6-8.
    for (int x = 0; x < image.width; ++x) std::memcpy(&row[static_cast<size_t>(x) * 3], in + x * 4, 3);
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  if (std::fflush(file.get()) != 0) {
    error = "the file could not be written";
    return false;
  }
  return true;
}

}  // namespace engine
