/*
 * Passes both encoding calls unchanged to the image module; resim_modulu() is asked on each call,
 * so a failure to load it reaches the caller.
 */
#include "donusturucu/jpeg.hpp"

#include "donusturucu/resim_modulu.hpp"

namespace nurvela {

Jpeg jpeg_kodla(const std::uint8_t* piksel, int en, int boy, int bant, std::ptrdiff_t adim, int kalite, int max_px)
{
    return resim_modulu().jpeg_kodla(piksel, en, boy, bant, adim, kalite, max_px);
}

Jpeg jpeg_yeniden_kodla(const std::uint8_t* jpeg, std::size_t boyut, int kalite, int max_px)
{
    return resim_modulu().jpeg_yeniden_kodla(jpeg, boyut, kalite, max_px);
}

} // namespace nurvela
