/*
 * Writes the heading shared by the documents: the doctor's details, the title with its additions,
 * the legal reference or reason, the asbestos note and the closing blank rows. The document type
 * selects the title and the reference line, while the options and the current customisations
 * switch the parts on and off. Several rows leave their line open and rely on the next row to end
 * it, so the order of the calls also sets the spacing.
 */
#include "documents/composer/rich/intestazione.h"

#include "core/identity/catalogodocumenti.h"
#include "core/identity/ricerche.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/rich/scrittura.h"
#include "records/settings/personalizzazioni.h"

namespace vorkan::documents {

namespace {

QString TitoloIntestazione(ContestoComposizione &c, int tipo, const OpzioniIntestazione &o)
{
    // Without customisations pd keeps its default values and the title is still built.
    const records::TR_Personalizzazioni *p = c.PersonalizzazioniAttuali();
    core::PersonalizzazioniDocumenti pd;
    if (p) {
        pd.titoloSopralluogo = p->GetTIT_SOPR();
        pd.titoloProtocolloSanitario = p->GetTIT_PRO_SAN();
        pd.sanMarino = p->GetIS_RSM();
    }
    QString titolo = core::GetTitoloDocumento(tipo, false, true, o.sottoTipo, false, pd, c.Interruttori());
    if (tipo == 2 && !o.testoRelazione.isEmpty())
        titolo += u" ("_qs + o.testoRelazione + u')';
    // The year needs both the option and a value other than 0: type 3 with year 2024 adds " (ANNO
    // 2024)", and with 0 adds nothing.
    if ((tipo == 3 || tipo == 5) && o.stampaAnno && o.anno != 0)
        titolo += u" (ANNO "_qs + QString::number(o.anno) + u')';
    if (tipo == 10 && !o.testoPeriodo.isEmpty())
        titolo += u" ("_qs + o.testoPeriodo + u')';
    return titolo;
}

// An empty result means no reference line, and the caller then leaves out its blank rows too. For
// type 24 the end of the employment wins if both reasons are set.
QString RigaRiferimento(int tipo, const OpzioniIntestazione &o)
{
    switch (tipo) {
    case 9:
    case 14:
        return u'(' + core::GetRiferimentoNormativo(o.riferimentoDLgs31) + u')';
    case 21:
        return u"(Legge n.1204 art.4-bis Legge n.53 art.12 comma 2 del 08.03.2000. D.Lgs. n.151 art.20 comma 1 del "
               "26.03.2001)"_qs;
    case 22:
        return u"(Legge n.1204 art.4-bis Legge n.53 art.12 comma 2 del 08.03.2000. D.Lgs. n.151 art.20 comma 1 del "
               "26.03.2001 Legge n.145 30/12/2018 art.1 com.485)"_qs;
    case 23:
        return u"Cessazione dell'incarico del medico"_qs;
    case 24:
        if (o.risoluzioneRapporto)
            return u"Risoluzione del rapporto di lavoro"_qs;
        if (o.cessazioneAttivita)
            return u"Cessazione dell'attività dell'azienda"_qs;
        return {};
    default:
        return {};
    }
}

} // namespace

void ScriviIntestazione(Editor &editor, int tipoDocumento, const OpzioniIntestazione &o)
{
    ContestoComposizione &c = editor.Contesto();
    const records::TR_Personalizzazioni *p = c.PersonalizzazioniAttuali();
    // Both flags are false when there are no customisations: white title background and no extra
    // closing rows.
    const bool sfondoTitolo = p && p->GetSFONDO_TITOLO();
    const bool busta = p && p->GetDEF_FIN_IDONEITA();
    const QString georgia = u"Georgia"_qs;
    const QString verdana = u"Verdana"_qs;
    const auto vuota = [&](int volte) {
        for (int i = 0; i < volte; ++i)
            ScriviRiga(editor, {}, StilePiano, {}, Qt::black, true, C, 0);
    };

    // The variant overrides the option, so the doctor's details can be absent even when requested.
    if (o.stampaDatiMedico && !c.Variante(core::Interruttore::VarianteIntestazioneSenzaDatiMedico)) {
        const core::DatiIntestatario d = core::GetDatiIntestatario(true, c.Interruttori());
        ScriviRiga(editor, d.nome, StileBold, georgia, Qt::black, true, C, 10);
        // Skips empty values, so a missing detail leaves no gap in the block.
        const auto dato = [&](bool scrivi, const QString &testo, bool aCapo) {
            if (scrivi && !testo.isEmpty())
                ScriviRiga(editor, testo, StilePiano, verdana, Qt::black, aCapo, C, 9);
        };
        dato(true, d.qualifica, true);
        dato(true, d.secondaRiga, true);
        dato(o.stampaIndirizzo, d.rigaIndirizzo, true);
        // The number is tested here because the label would make the text non-empty and get past
        // the check in dato.
        if (o.stampaPartitaIva && !d.partitaIva.isEmpty())
            dato(true, u"Partita IVA : "_qs + d.partitaIva, true);
        // Unlike the rows above, this one leaves its line open, and the first blank row below ends
        // it.
        if (o.stampaCodiceFiscale && !d.codiceFiscale.isEmpty())
            dato(true, u"Cod. Fisc. : "_qs + d.codiceFiscale, false);
    }
    vuota(2);
    ScriviRiga(editor, TitoloIntestazione(c, tipoDocumento, o), StileBold | StileUnderline, georgia, Qt::black, false, C,
               14, 0, 0, sfondoTitolo ? QColor(0xC0, 0xC0, 0xC0) : QColor(Qt::white));
    // The title leaves its line open; this tiny one-space row ends it.
    ScriviRiga(editor, u" "_qs, StilePiano, georgia, Qt::black, true, C, 1);
    const QString riferimento = RigaRiferimento(tipoDocumento, o);
    if (!riferimento.isEmpty()) {
        vuota(2);
        ScriviRiga(editor, riferimento, StilePiano, georgia, Qt::black, false, C, 9);
    }
    if (o.espostoAmianto) {
        vuota(1);
        ScriviRiga(editor, u"Lavoratore esposto a rischio amianto"_qs, StileBold, georgia, Qt::black, false, C, 9);
    }
    ScriviRiga(editor, u" "_qs, StilePiano, georgia, Qt::black, false, C, 10);
    if (o.righeVuoteFinali) {
        // Three closing rows, or five when DEF_FIN_IDONEITA is set; the first also ends the line
        // left open just above.
        vuota(3);
        if (busta)
            vuota(2);
    }
}

} // namespace vorkan::documents
