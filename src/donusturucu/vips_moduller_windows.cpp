#include "donusturucu/vips_moduller.hpp"

namespace nurvela {

// A Windows libvips carries its formats in itself or loads its modules beside
// its own DLL at start, as it always did: nothing to put off and nothing to add.
void vips_modullerini_ertele() {}

void vips_modullerini_yukle() {}

} // namespace nurvela
