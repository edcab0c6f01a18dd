#pragma once
// XMP metadata packets (a document's or a page's /Metadata stream) may carry
// thumbnails of the pages: base64 JPEGs in an xmp:Thumbnails array (xap: in older
// packets, each image an xmpGImg:image or xapGImg:image). No reader shows them;
// the rest of the packet (title, author, dates, producer) is kept as it is.

#include <string>

namespace nurvela::pdf {

// `xmp` without its Thumbnails elements that hold an image, whatever their
// namespace prefix; unchanged when it has none.
std::string xmp_kucuk_resimsiz(std::string xmp);

} // namespace nurvela::pdf
