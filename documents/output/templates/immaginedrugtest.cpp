#include "documents/output/templates/immaginedrugtest.h"

#include "core/base/interruttori.h"
#include "core/documents/nomiesami.h"
#include "core/documents/percorsidocumenti.h"
#include "core/files/cartelle.h"
#include "core/services/immagini.h"
#include "records/settings/personalizzazioni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLoggingCategory>

#include <pugixml.hpp>

namespace vorkan::documents {

namespace {

Q_LOGGING_CATEGORY(registroDrugTest, "vorkan.documenti.drugtest")

// The installation's numbered pictures are used in turn, from 1 at start.
int g_numeroImmagine = 1;

QString ImmagineLettore(core::Database *db, int codiceAzienda, int codiceDipendente, const QDate &dataVisita)
{
    const core::EsitoPercorso cartella = core::GeneraPercorsoDocumenti(false, true, codiceAzienda, codiceDipendente,
                                                                       db);
    if (!cartella.ok)
        return {};
    const QString esportazione = core::GeneraNomeFileDrugTest(cartella.percorso, u".xml"_qs, dataVisita);
    if (!QFileInfo::exists(esportazione))
        return {};
    pugi::xml_document xml;
    if (!xml.load_file(QFile::encodeName(esportazione).constData())) {
        qCWarning(registroDrugTest) << "esportazione del lettore non leggibile:" << esportazione;
        return {};
    }
    const pugi::xml_node nodo = xml.child("Export").child("Cassette").child("Image");
    QImage immagine;
    if (!nodo || !core::CaricaImmagineJpeg(QString::fromUtf8(nodo.text().get()).trimmed(), immagine)) {
        qCWarning(registroDrugTest) << "immagine del lettore assente o non valida in" << esportazione;
        return {};
    }
    const QImage ridotta = immagine.scaled(immagine.width() / 5, immagine.height() / 5, Qt::KeepAspectRatio,
                                           Qt::SmoothTransformation);
    const QString file = core::GetCartellaTemp() + u"img_drug_test.jpg"_qs;
    QFile::remove(file);
    if (!ridotta.save(file, "JPG")) {
        qCWarning(registroDrugTest) << "immagine del lettore non salvata in" << file;
        return {};
    }
    return file;
}

} // namespace

QString GetImmagineDrugTest(core::Database *db, int codiceAzienda, int codiceDipendente, const QDate &dataVisita)
{
    QString file;
    if (records::PersonalizzazioneCorrente(&records::TR_Personalizzazioni::GetGES_DIA_READER))
        file = ImmagineLettore(db, codiceAzienda, codiceDipendente, dataVisita);
    const QString numerate = core::GetCartellaImmaginiDrugTest();
    if (core::IsClienteTosvani() && QDir(numerate).exists()) {
        file = numerate + QString::number(g_numeroImmagine) + u".jpg"_qs;
        g_numeroImmagine = g_numeroImmagine % 21 + 1;
    }
    return file;
}

} // namespace vorkan::documents
