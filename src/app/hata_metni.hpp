#pragma once
// The one-line reason a failure list shows for an input that was not taken.

#include <QString>

#include <exception>

namespace nurvela {

// Logs `hata` under "Yükleme: <isim>" and returns the reason: a DonusumHatasi's
// message as it is, any other failure as "<type>: <message>"; trimmed, at most
// 300 characters, "Bilinmeyen hata" when nothing is left. Any thread.
QString _hata_metni(const QString& isim, const std::exception_ptr& hata);

// At most `sinir` characters (code points) of `metin`: ortak/utf8.hpp's kes for
// the widgets' texts.
QString kes(const QString& metin, int sinir);

} // namespace nurvela
