#pragma once
// Running nurvela-onar, the child process that does qpdf's work on a PDF, with
// bounds on its time, memory and output that grow with the file's size. Used by
// the repair (onarim.cpp) and the compact rewrite (sikilastir.cpp).

#include <filesystem>
#include <string>

namespace nurvela::pdf {

// Runs nurvela-onar [`secenek`] `girdi` `cikti` and returns when `cikti` holds its
// result. Throws PdfHatasi when the program is not there, the file is empty or
// over 1 GiB, or the child failed, ran out of its time or memory; its account
// of the failure is in the message.
void qpdf_cocugunu_calistir(const std::string& secenek, const std::filesystem::path& girdi,
                            const std::filesystem::path& cikti);

} // namespace nurvela::pdf
