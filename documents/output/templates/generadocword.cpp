#include "documents/output/templates/generadocword.h"

#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/files/documentiprotetti.h"
#include "core/files/impostazioni.h"
#include "core/files/servizifile.h"
#include "documents/output/office/documentoword.h"
#include "documents/output/office/generapdf.h"
#include "documents/output/office/paginaword.h"
#include "documents/output/templates/personalizzadocumento.h"
#include "records/company/azienda.h"
#include "records/company/dottore.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/vis_diagnosi.h"
#include "records/employee_visit/visita.h"
#include "records/settings/personalizzazioni.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

namespace vorkan::documents {

using namespace vorkan::core;
using namespace vorkan::records;

namespace {

const QString kErrori = u"Sono occorsi i seguenti errori: "_qs;

void Sostituisci(TDocumentoWord &doc, const std::optional<ListaValori> &lista)
{
    if (!lista)
        return;
    for (const ListaValori::Riga &r : *lista)
        (void)doc.SostituisciTesto(r.nome, r.valore);
}

// The visit of the code, when exactly one row has it.
std::unique_ptr<TRL_Visita> CaricaVisita(int codice, Database *db)
{
    if (codice == 0)
        return {};
    auto visite = std::make_unique<TRL_Visita>(db);
    TFiltroVisita filtro;
    filtro.SetCodice(codice);
    if (!visite->Carica(filtro, {}, false, true))
        return {};
    return visite;
}

// "nato a " becomes "nato in " for a foreign worker; an empty nationality is more
// likely missing data of an Italian one, so it keeps the wording.
void LuogoNascita(TDocumentoWord &doc, TR_Visita &visita, Database *db)
{
    TRL_Dipendente dipendenti(db);
    TFiltroDipendente filtro;
    filtro.SetCodice(visita.GetCOD_DIP());
    if (!dipendenti.Carica(filtro, {}, true))
        return;
    const QString nazionalita = dipendenti.GetCorrente()->GetNAZIONALITA().trimmed();
    if (!nazionalita.isEmpty() && nazionalita.compare(u"ITALIANA"_qs, Qt::CaseInsensitive) != 0)
        (void)doc.SostituisciTesto(u"nato a "_qs, u"nato in "_qs);
}

void FormaFemminile(TDocumentoWord &doc)
{
    static const std::pair<const char16_t *, const char16_t *> coppie[] = {
        {u"il Sig.", u"la Sig.ra"},
        {u" nato a ", u" nata a "},
        {u" nato in ", u" nata in "},
        {u"assunto", u"assunta"},
        {u"stato sottoposto", u"stata sottoposta"},
    };
    // Whole words ("riassunto" stays); a find text led by a blank is delimited already.
    for (const auto &[trova, sostituisci] : coppie)
        (void)doc.SostituisciTesto(QString::fromUtf16(trova), QString::fromUtf16(sostituisci), trova[0] != u' ');
    if (IsClienteSenzaFormaFemminile())
        return;
    const QString idonea = IsClienteQuarvento() ? u"IDONEA"_qs : u"Idonea"_qs;
    (void)doc.SostituisciTesto(u" Idoneo "_qs, u' ' + idonea + u' ');
}

void TogliMarcatoriFirma(TDocumentoWord &doc)
{
    for (int n = 1; n <= 5; ++n) {
        (void)doc.SostituisciTesto(u"#sign:D=NE,O=SW,W=65,H=30,X=0,Y=0,S="_qs + QString::number(n) + u'#', {});
        (void)doc.SostituisciTesto(u"#sign:D=NE,O=SW,W=90,H=30,X=50,Y=-12,S="_qs + QString::number(n) + u'#', {});
    }
}

// The signing doctor's name: only where the practice has several doctors.
QString DottoreFirmatario(const TRichiestaDocWord &r, TR_Visita *visita, Database *db)
{
    if (!InstallazionePiuDottori())
        return {};
    if (r.codiceVisita != 0)
        return visita ? visita->GetFIRMA().trimmed() : QString();
    if (r.codiceAzienda == 0)
        return {};
    TRL_Azienda aziende(db);
    TFiltroAzienda filtro;
    filtro.SetCodice(r.codiceAzienda);
    if (!aziende.Carica(filtro, true))
        return {};
    TR_Dottore *dottore = aziende.GetCorrente()->GetDottoreFirmatario();
    return dottore ? dottore->GetNOM_DOT() : QString();
}

// A floating picture that cannot be placed is told and the document goes on.
void Davanti(Esito e)
{
    if (!e)
        Errore(u"Errore occorso durante l'aggiunta dell'immagine: "_qs + e.messaggio);
}

QStringList Suffissi(const QString &base, std::initializer_list<const char16_t *> suffissi)
{
    QStringList nomi{base};
    for (const char16_t *s : suffissi)
        nomi << base + QString::fromUtf16(s);
    return nomi;
}

Esito FirmaDottore(TDocumentoWord &doc, const QString &jpg, int tipo)
{
    if (jpg.isEmpty() || !QFileInfo::exists(jpg) || QFileInfo(jpg).suffix().toUpper() != u"JPG"_qs)
        return Esito::riuscito();
    // The PNG is taken only beside an existing JPG.
    const QFileInfo info(jpg);
    const QString png = info.path() + u'/' + info.completeBaseName() + u".png"_qs;
    if (QFileInfo::exists(png)) {
        QStringList nomi{u"immagine_firma_dottore_davanti"_qs};
        const QString base = u"immagine_firma_dottore_davanti"_qs;
        if (tipo == 72)
            nomi = Suffissi(base, {u"_CI", u"_CI1", u"_CI2"});
        else if (tipo == 74 || tipo == 81)
            nomi = Suffissi(base, {u"_CI", u"_CI1", u"_CI2", u"_AC"});
        for (const QString &nome : nomi)
            Davanti(doc.InserisciImmagineDavanti(png, nome));
    }
    const QString base = u"immagine_firma_dottore"_qs;
    QStringList nomi{base};
    if (tipo == 72)
        nomi = Suffissi(base, {u"_CI", u"_CI1", u"_CI2"});
    else if (tipo == 74 || tipo == 81 || tipo == 82)
        nomi = Suffissi(base, {u"_CI", u"_CI1", u"_CI2", u"_AC", u"_ASA"});
    for (const QString &nome : nomi)
        if (Esito e = doc.InserisciImmagineSegnalibro(jpg, nome, 0, 0); !e)
            return e;
    return Esito::riuscito();
}

Esito Immagini(TDocumentoWord &doc, const TRichiestaDocWord &r)
{
    if (!r.szFileDrugtest.isEmpty())
        if (Esito e = doc.InserisciImmagineSegnalibro(r.szFileDrugtest, u"immagine_drugtest"_qs, 0, 0); !e)
            return e;
    if (!r.szFileFirmaDipendente.isEmpty()) {
        const QString base = u"immagine_firma_dipendente_davanti"_qs;
        QStringList nomi{base};
        if (r.tipoDocumento == 38 || r.tipoDocumento == 72 || r.tipoDocumento == 114)
            nomi = Suffissi(base, {u"_CI", u"_CI1", u"_CI2"});
        else if (r.tipoDocumento == 74)
            nomi = Suffissi(base, {u"_CI", u"_CI1", u"_CI2", u"_AC"});
        else if (r.tipoDocumento == 20)
            nomi = Suffissi(base, {u"_2"});
        for (const QString &nome : nomi)
            Davanti(doc.InserisciFirmaDipendenteDavanti(r.szFileFirmaDipendente, nome));
    }
    if (!r.szFileAudio.isEmpty())
        if (Esito e = doc.InserisciImmagineSegnalibro(r.szFileAudio, u"immagineAudio"_qs, 0, 0); !e)
            return e;
    if (!r.szFileSpiro.isEmpty())
        if (Esito e = doc.InserisciImmagineSegnalibro(r.szFileSpiro, u"immagineWinSpiroPro"_qs, 0.75, 0.75); !e)
            return e;
    return Esito::riuscito();
}

// A PDF is converted from the filled DOCX written to a private folder; the target is
// replaced only when the conversion succeeded. The conversion tells its own failure.
Esito Scrivi(TDocumentoWord &doc, const TRichiestaDocWord &r)
{
    if (r.tipoUscita < 2 || r.tipoUscita > 5)
        return doc.Salva(r.fileDestinazione);
    QTemporaryDir temp;
    const QString docx = temp.filePath(u"documento.docx"_qs);
    if (Esito e = temp.isValid() ? doc.Salva(docx) : Esito::fallito(u"Cartella temporanea non disponibile."_qs); !e)
        return e;
    return GeneraPDF(docx, r.fileDestinazione) ? Esito::riuscito() : Esito::fallito({});
}

// The document made, or the reason it was not (empty when the PDF conversion told it).
Esito Genera(TRichiestaDocWord &r, Database *db)
{
    TDocumentoWord doc;
    if (Esito e = doc.Apri(r.modello); !e)
        return e;
    Sostituisci(doc, r.lstszSostituzioniUlterioriPrimaSostSegnalibri);
    for (const ListaValori::Riga &s : r.lstszSegnalibri)
        if (r.impostaTutti || !s.valore.isEmpty())
            doc.ImpostaSegnalibro(s.valore, s.nome, r.impostaTutti);

    std::unique_ptr<TRL_Visita> visite = CaricaVisita(r.codiceVisita, db);
    TR_Visita *visita = visite ? visite->GetCorrente() : nullptr;
    if (visita) {
        LuogoNascita(doc, *visita, db);
        if (r.tipoDocumento == 57 && visita->IsVisitaMedica()) {
            const QString testo = visita->GetEsaInt()->GetESA_INT();
            if (!testo.trimmed().isEmpty())
                (void)doc.SostituisciTesto(u"<AGGIUNGERE IL TESTO PER GLI ESAMI INTEGRATIVI RICHIESTI>"_qs, testo);
        }
    }
    if (r.bFemmina)
        FormaFemminile(doc);
    if (r.tipoUscita != 3)
        TogliMarcatoriFirma(doc);
    Sostituisci(doc, r.lstszSostituzioniUlterioriDopoSostSegnalibri);

    if (Esito e = PersonalizzaDocumento(doc, r, db); !e)
        return e;
    const QString dottore = DottoreFirmatario(r, visita, db);
    if (Esito e = FirmaDottore(doc, GetFileFirmaDottore(dottore), r.tipoDocumento); !e)
        return e;
    if (Esito e = Immagini(doc, r); !e)
        return e;
    if (r.nPagInizio != 0)
        ImpostaNumerazionePagine(doc, r.nPagInizio);
    if (Esito e = ControlloLetture::PrimaDiScrivere(db); !e)
        return e;
    return Scrivi(doc, r);
}

Esito CreaCartella(const QString &cartella)
{
    if (!cartella.isEmpty() && !QDir().mkpath(cartella))
        return Esito::fallito(u"La cartella "_qs + cartella + u" non esiste e non è stato possibile crearla."_qs);
    return Esito::riuscito();
}

} // namespace

Esito GeneraDocWordSenzaMessaggi(TRichiestaDocWord &richiesta, Database *db)
{
    if (Esito e = CreaCartella(richiesta.cartellaDestinazione); !e)
        return e;
    // Only a target this call wrote is protected: after an error the old file stays as it was.
    if (Esito e = Genera(richiesta, db); !e)
        return e;
    if (PersonalizzazioneCorrente(&TR_Personalizzazioni::GetGEST_DOC_CRY))
        return ProteggiDocumentoScritto(richiesta.fileDestinazione);
    return Esito::riuscito();
}

bool GeneraDocWord_SostituisciSegnalibri(TRichiestaDocWord &richiesta, Database *db)
{
    if (const Esito e = CreaCartella(richiesta.cartellaDestinazione); !e) {
        Errore(e.messaggio);
        return false;
    }
    const Esito e = GeneraDocWordSenzaMessaggi(richiesta, db);
    // A document left unwritten after a failed read, or removed as it could not be
    // protected, says so in its own words.
    const bool proprio = e.messaggio.startsWith(kDocumentoNonGenerato)
        || e.messaggio.startsWith(u"Impossibile proteggere il documento "_qs);
    if (!e && !e.messaggio.isEmpty())
        Errore(proprio ? e.messaggio : kErrori + e.messaggio);
    return bool(e);
}

} // namespace vorkan::documents
