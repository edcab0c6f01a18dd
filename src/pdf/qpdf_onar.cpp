#include "pdf/qpdf_onar.hpp"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <stdexcept>

namespace nurvela::pdf {

std::string qpdf_ile_onar(std::string_view veri)
{
    QPDF q;
    q.setAttemptRecovery(true);
    q.setSuppressWarnings(true);
    q.processMemoryFile("girdi.pdf", veri.data(), veri.size());
    // Reading the pages mends the page tree: leaves named twice, nodes without a
    // /Type, counts that disagree with the leaves.
    q.getAllPages();
    QPDFWriter w(q);
    w.setOutputMemory();
    w.setObjectStreamMode(qpdf_o_disable);
    w.setLinearization(false);
    w.write();
    const std::shared_ptr<Buffer> cikti = w.getBufferSharedPointer();
    return std::string(reinterpret_cast<const char*>(cikti->getBuffer()), cikti->getSize());
}

} // namespace nurvela::pdf
