#pragma once
// Letters and digits of every script, for cleaning a person's file name into a
// temporary one: the general categories L* and N* from a committed table, the
// same on every system and under every locale.

namespace nurvela {

bool harf_ya_da_rakam(char32_t c);

} // namespace nurvela
