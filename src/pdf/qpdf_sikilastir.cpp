#include "pdf/qpdf_sikilastir.hpp"

#include "pdf/xmp_kucuk_resim.hpp"

#include <qpdf/Pl_Flate.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

namespace nurvela::pdf {
namespace {

// What no reader draws: a page's thumbnail (readers make their own), the data an
// authoring application keeps for itself on a page or the catalog, and the page
// thumbnails of XMP metadata.
void gorunmeyenleri_birak(QPDF& q)
{
    for (QPDFPageObjectHelper& sayfa : QPDFPageDocumentHelper(q).getAllPages()) {
        QPDFObjectHandle o = sayfa.getObjectHandle();
        o.removeKey("/Thumb");
        o.removeKey("/PieceInfo");
    }
    q.getRoot().removeKey("/PieceInfo");
    // Page thumbnails inside XMP metadata, wherever a /Metadata stream is.
    for (QPDFObjectHandle o : q.getAllObjects()) {
        if (!o.isStream() || !o.getDict().getKey("/Type").isNameAndEquals("/Metadata"))
            continue;
        try {
            const std::shared_ptr<Buffer> veri = o.getStreamData(qpdf_dl_generalized);
            const std::string xmp(reinterpret_cast<const char*>(veri->getBuffer()), veri->getSize());
            const std::string yeni = xmp_kucuk_resimsiz(xmp);
            if (yeni.size() != xmp.size())
                o.replaceStreamData(yeni, QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
        } catch (const std::exception&) {
            // a stream qpdf cannot decode stays as it is
        }
    }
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
