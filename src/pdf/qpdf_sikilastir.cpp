#include "pdf/qpdf_sikilastir.hpp"

#include <qpdf/Pl_Flate.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

namespace nurvela::pdf {
namespace {

// Keys no reader draws: a page's thumbnail (readers make their own) and the data
// an authoring application keeps for itself on a page or the catalog.
void gorunmeyenleri_birak(QPDF& q)
{
    for (QPDFPageObjectHelper& sayfa : QPDFPageDocumentHelper(q).getAllPages()) {
        QPDFObjectHandle o = sayfa.getObjectHandle();
        o.removeKey("/Thumb");
        o.removeKey("/PieceInfo");
    }
    q.getRoot().removeKey("/PieceInfo");
}

} // namespace

void qpdf_ile_sikilastir(const char* girdi, const char* cikti)
{
    QPDF q;
    // The input is our own fresh output: anything that needs mending is a fault,
    // and a fault fails the step instead of being papered over.
    q.setAttemptRecovery(false);
    q.setSuppressWarnings(true);
    q.processFile(girdi);
    gorunmeyenleri_birak(q);
    // A page whose content cannot be parsed keeps its resources as they are.
    QPDFPageDocumentHelper(q).removeUnreferencedResources();

    Pl_Flate::setCompressionLevel(9);
    QPDFWriter w(q, cikti);
    w.setObjectStreamMode(qpdf_o_generate);
    w.setCompressStreams(true);
    w.setDecodeLevel(qpdf_dl_generalized);
    w.setRecompressFlate(true);
    w.setLinearization(false);
    w.write();
}

} // namespace nurvela::pdf
