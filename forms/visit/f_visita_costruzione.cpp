/*
 * Builds the input controls of the visit's fields from descriptions that give control names, a
 * storing rule and a caption. The name's prefix and the rule together decide the kind of control,
 * and the caption comes from the description, from a fixed table or from the name itself.
 * CostruisciCampi lays out a whole page from a list made by one of the Campi functions, while
 * CampiMancanti::Aggiungi adds just the controls of a map row that the window does not have yet.
 * Both put them in a box named after the page with "_Campi", and give each control its field name
 * as object name, by which it is found later.
 */
#include "forms/visit/f_visita_costruzione.h"

#include "core/ui/ml_dtedit.h"
#include "forms/visit/mappecampivisita_righe.h"

#include <QAbstractButton>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QRegularExpression>

#include <algorithm>

namespace vorkan::forms::costruzionevisita {

namespace {

// The captions the users know; a control without one is labelled by its name.
const QHash<QString, QString> &Didascalie()
{
    // Keys are full control names and case counts: both "MLChB_" and "MLCHB_" occur as prefixes.
    // An entry here wins over the caption drawn from the end of the name.
    static const QHash<QString, QString> d{
        {u"MLChB_Fatturabile"_qs, u"Da Fatturare"_qs},
        {u"MLCHB_NoScadenziario"_qs, u"Non considerare per lo scadenziario"_qs},
        {u"MLChB_IsAlterato"_qs, u"Evidenzia se alterato"_qs},
        {u"MLCHB_ConsideraAllegato3B"_qs, u"Considera per allegato 3B"_qs},
        {u"MLChB_EspPre"_qs, u"Esposizione precedenti"_qs},
        {u"MLE_AttMot"_qs, u"Attività motoria"_qs},
        {u"MLE_PorFruVer"_qs, u"Porzioni frutta e verdura"_qs},
        {u"MLE_DettDroghe"_qs, u"Dettaglio droghe"_qs},
        {u"MLM_Farmaci"_qs, u"Farmaci"_qs},
        {u"MLChB_Asmigene"_qs, u"Asmogene"_qs},
        {u"MLChB_Rinocongiuntiviti"_qs, u"Rinocongiuntiviti"_qs},
        {u"MLChB_Dermatologiche"_qs, u"Dermatologiche"_qs},
        {u"MLE_DesDisEle"_qs, u"Descrizione"_qs},
        {u"M_EsaIntRic"_qs, u"Esami integrativi richiesti"_qs},
        {u"MLDT_DataEsaIntScad"_qs, u"Scadenza esami integrativi"_qs},
        {u"MLChB_EsaIntEseguiti"_qs, u"Eseguiti"_qs},
        {u"MLChB_AccSanTox"_qs, u"Accertamenti sanitari tossicodipendenza"_qs},
        {u"MLChB_IdoTox"_qs, u"Idoneo"_qs},
        {u"MLChB_NonIdoTox"_qs, u"Non idoneo"_qs},
        {u"MLE_GgNonIdoTox"_qs, u"Giorni non idoneità"_qs},
        {u"MLChB_AccSanAlcol"_qs, u"Accertamenti sanitari alcol"_qs},
        {u"MLChB_IdoAlcol"_qs, u"Idoneo"_qs},
        {u"MLChB_NonIdoAlcol"_qs, u"Non idoneo"_qs},
        {u"MLChB_IrradiazioneEsterna"_qs, u"Irradiazione esterna"_qs},
        {u"RB_IrradiazioneEsternaCorpoIntero"_qs, u"Corpo intero"_qs},
        {u"RB_IrradiazioneEsternaPartiDelCorpo"_qs, u"Parti del corpo"_qs},
        {u"MLChB_IrradiazioneInterna"_qs, u"Irradiazione interna"_qs},
        {u"RB_Classificazione_A"_qs, u"A"_qs},
        {u"RB_Classificazione_B"_qs, u"B"_qs},
        {u"MLChB_EsposizioniPrecedentiRI"_qs, u"Esposizioni precedenti"_qs},
        {u"MLCB_IdoneitaRI"_qs, u"Giudizio di idoneità"_qs},
        {u"MLRB_RaffreddoreSi"_qs, u"Sì"_qs},
        {u"MLRB_RaffreddoreNo"_qs, u"No"_qs},
        {u"MLChB_TappoCerumeSiDx"_qs, u"Sì, a destra"_qs},
        {u"MLChB_TappoCerumeSiSx"_qs, u"Sì, a sinistra"_qs},
        {u"MLChB_TappoCerumeNo"_qs, u"No"_qs},
        {u"MLCHB_VaVo"_qs, u"Via area = Via ossea"_qs},
        {u"MLChB_AccessiPS"_qs, u"Accessi Pronto Soccorso"_qs},
        {u"MLChB_IdoneoAge"_qs, u"Idoneo"_qs},
        {u"MLChB_NonIdoneoAge"_qs, u"Non idoneo"_qs},
    };
    return d;
}

// The caption of one box of a row, by the end of its name.
QString DidascaliaCasella(const QString &nome)
{
    static const QHash<QString, QString> finali{
        {u"SI"_qs, u"Sì"_qs},
        {u"Si"_qs, u"Sì"_qs},
        {u"NO"_qs, u"No"_qs},
        {u"No"_qs, u"No"_qs},
        {u"DX"_qs, u"Destro"_qs},
        {u"SX"_qs, u"Sinistro"_qs},
        {u"NR"_qs, u"Non ricorda"_qs},
        {u"Mai"_qs, u"Mai"_qs},
        {u"Sal"_qs, u"Saltuariamente"_qs},
        {u"Sem"_qs, u"Sempre"_qs},
        {u"Nor"_qs, u"Normale"_qs},
        {u"RidDx"_qs, u"Ridotto a destra"_qs},
        {u"RidSx"_qs, u"Ridotto a sinistra"_qs},
        {u"Len"_qs, u"Lentamente"_qs},
        {u"Bru"_qs, u"Bruscamente"_qs},
        {u"FinLav"_qs, u"Alla fine del lavoro"_qs},
        {u"DurLav"_qs, u"Durante il lavoro"_qs},
        {u"SenLav"_qs, u"Anche senza lavoro"_qs},
        {u"Pos"_qs, u"Positivo"_qs},
        {u"Neg"_qs, u"Negativo"_qs},
    };
    // The whole part after the last underscore must match: "MLChB_Tosse_DX" gives "DX" and so
    // "Destro". Without an underscore lastIndexOf returns -1 and the entire name is looked up.
    const QString finale = nome.mid(nome.lastIndexOf(u'_') + 1);
    if (const auto i = finali.constFind(finale); i != finali.constEnd())
        return *i;
    // Empty tells NuovoControllo to word the box from its full name instead.
    return QString();
}

// Goes from the most particular source to the most general: the fixed table, the two known
// endings, then the name taken apart. An empty result means that the row gets no caption.
QString Didascalia(const QString &nome)
{
    if (const auto i = Didascalie().constFind(nome); i != Didascalie().constEnd())
        return *i;
    // A question's text field is its therapy or description.
    for (const QString &finale : {u"_Terapia"_qs, u"_Descrizione"_qs})
        if (nome.endsWith(finale))
            return finale.mid(1);
    // A bare prefix names no question: its boxes carry their own captions.
    if (!nome.contains(u'_'))
        return QString();
    // Drops the prefix, then splits where a small letter meets a capital: "MLE_PressioneMax_Dx"
    // becomes "PressioneMax_Dx", then "Pressione Max Dx". Capitals in a run stay together, and
    // accented letters do not split.
    QString testo = nome.mid(nome.indexOf(u'_') + 1);
    testo.replace(QRegularExpression(u"([a-z])([A-Z])"_qs), u"\\1 \\2"_qs);
    testo.replace(u'_', u' ');
    return testo;
}

// The list kind of a table's row as the window's fixed lists name it.
std::optional<ValoriFissi> ListaDi(records::ListaCampo lista)
{
    // There is no default on purpose of the return below: a kind not listed here falls out of the
    // switch and gives a field without a fixed list, as Nessuna does.
    switch (lista) {
    case records::ListaCampo::SiNo:
        return ValoriFissi::SiNo;
    case records::ListaCampo::Lati:
        return ValoriFissi::DisturbiNasali;
    case records::ListaCampo::AuditConsumo:
        return ValoriFissi::AuditConsumo;
    case records::ListaCampo::AuditBevandeGiorno:
        return ValoriFissi::AuditBevandeGiorno;
    case records::ListaCampo::AuditFrequenza:
        return ValoriFissi::AuditFrequenza;
    case records::ListaCampo::AuditUltimoAnno:
        return ValoriFissi::AuditUltimoAnno;
    case records::ListaCampo::AuditSegnoClinico:
        return ValoriFissi::AuditSegnoClinico;
    case records::ListaCampo::AuditGammaGT:
        return ValoriFissi::AuditGammaGT;
    case records::ListaCampo::Nessuna:
        break;
    }
    return std::nullopt;
}

// A list's label's name: "L_" and the list's name past its prefix.
QString NomeEtichetta(const QString &nome) { return u"L_"_qs + nome.mid(nome.indexOf(u'_') + 1); }

} // namespace

// Tells the rules whose controls are check boxes or radio buttons. The answer steers the kind of
// control, the caption and the layout, so a new rule for boxes must be added here; otherwise its
// fields are built as lists, memos or edits.
bool RegolaDiCaselle(RegolaCampo r)
{
    switch (r) {
    case RegolaCampo::Casella:
    case RegolaCampo::CasellaInvertita:
    case RegolaCampo::Casella12:
    case RegolaCampo::Casella10:
    case RegolaCampo::Coppia:
    case RegolaCampo::CoppiaMantenuta:
    case RegolaCampo::CoppiaNoPrimaMantenuta:
    case RegolaCampo::Scelta:
    case RegolaCampo::SceltaMantenuta:
    case RegolaCampo::Lettere:
    case RegolaCampo::CaselleLettere:
    case RegolaCampo::RadioSiNo:
    case RegolaCampo::Lato:
    case RegolaCampo::UditoRiferito:
        return true;
    default:
        return false;
    }
}

// The order of the tests matters. A rule for boxes decides before the name does, the prefix then
// only telling radio from check; an "MLCB_" name gives a list even under the date rule; what
// nothing claims becomes a plain edit. The new control belongs to padre, and the caller must still
// set its object name.
QWidget *NuovoControllo(const QString &nome, RegolaCampo regola, QWidget *padre, bool daSola)
{
    if (RegolaDiCaselle(regola) && (nome.startsWith(u"RB_"_qs) || nome.startsWith(u"MLRB_"_qs))) {
        const QString finale = DidascaliaCasella(nome);
        // The fixed table comes first, then the ending, then the whole name, so
        // "RB_Classificazione_A" is worded from the table.
        return new core::TML_RadioButton(Didascalie().contains(nome) || finale.isEmpty() ? Didascalia(nome) : finale,
                                         padre);
    }
    if (RegolaDiCaselle(regola)) {
        auto *c = new core::TML_CheckBox(padre);
        const QString finale = DidascaliaCasella(nome);
        // A box alone in its row has no row caption beside it to name the question, so it carries
        // the full wording: "MLChB_Tosse_Si" reads "Tosse Si" when alone, but "Sì" among others.
        c->setText(daSola || Didascalie().contains(nome) || finale.isEmpty() ? Didascalia(nome) : finale);
        return c;
    }
    if (nome.startsWith(u"MLCB_"_qs))
        return new core::TML_ComboBox(padre);
    if (regola == RegolaCampo::Data) {
        auto *d = new core::TML_DTEdit(padre);
        // An empty date is a value of these fields, stored as none.
        d->SetConDateNulle(true);
        return d;
    }
    if (nome.startsWith(u"MLM_"_qs) || nome.startsWith(u"M_"_qs)) {
        auto *m = new core::TML_Memo(padre);
        // At most 80 pixels high, so that a memo does not take the room of the rows around it.
        m->setMaximumHeight(80);
        return m;
    }
    return new core::TML_Edit(padre);
}

QString DidascaliaRiga(const CampoVisita &c, const QString &nome)
{
    // A caption given by the map wins over anything derived from the name.
    if (c.didascalia)
        return QString::fromUtf16(c.didascalia);
    // Several boxes are captioned from the stem they share: "MLChB_Tosse_Si" is cut to
    // "MLChB_Tosse" and gives "Tosse", while "MLChB_TosseSi" is cut to "MLChB" and gives none. One
    // box alone gets none either, since it shows its own text.
    if (RegolaDiCaselle(c.regola))
        return c.controlli[1] ? Didascalia(nome.left(nome.lastIndexOf(u'_'))) : QString();
    return Didascalia(nome);
}

std::vector<CampoPagina> CampiDaControlli(std::vector<records::ControlloCampo> controlli)
{
    // Works on the function's own copy. The sort is stable, so fields with equal ordine keep the
    // order they came in: orders 2, 1, 2 become 1, then the first 2, then the second.
    std::stable_sort(controlli.begin(), controlli.end(),
                     [](const auto &a, const auto &b) { return a.ordine < b.ordine; });
    std::vector<CampoPagina> campi;
    for (const records::ControlloCampo &c : controlli) {
        // A kind of field without a rule has no control here and is left out of the page.
        const std::optional<RegolaCampo> regola = righecampi::RegolaDelCampo(c.tipo);
        if (!regola)
            continue;
        // The list may be empty: value(0) then gives an empty text instead of failing, and
        // CostruisciCampi passes over the row.
        const QStringList nomi = records::NomiControlli(c);
        // Without a caption of its own a row of boxes is worded from their stem (none for a
        // bare prefix: the boxes carry the captions), any other from its control's name.
        const QString &primo = nomi.value(0);
        const QString parlata = RegolaDiCaselle(*regola) && nomi.size() > 1
            ? Didascalia(primo.left(primo.lastIndexOf(u'_')))
            : Didascalia(primo);
        campi.push_back({nomi, *regola, c.didascalia ? QString::fromUtf16(c.didascalia) : parlata, ListaDi(c.lista)});
    }
    return campi;
}

namespace {

// The map rows the predicate takes, in the map's order, captioned as the map captions them.
template<class P> std::vector<CampoPagina> CampiDelleRighe(P prendi)
{
    std::vector<CampoPagina> campi;
    for (const CampoVisita &c : CampiVisita()) {
        // A row with no first control has nothing to show, and its caption could not be worded.
        if (!prendi(c) || !c.controlli[0])
            continue;
        CampoPagina campo{{}, c.regola, DidascaliaRiga(c, QString::fromUtf16(c.controlli[0])), std::nullopt};
        // Unused places in the row's fixed set of names are null and are skipped.
        for (const char16_t *n : c.controlli)
            if (n)
                campo.controlli << QString::fromUtf16(n);
        campi.push_back(std::move(campo));
    }
    return campi;
}

} // namespace

std::vector<CampoPagina> CampiDelGruppo(GruppoCampi gruppo)
{
    return CampiDelleRighe([gruppo](const CampoVisita &c) { return c.gruppo == gruppo; });
}

std::vector<CampoPagina> CampiDellaTabellaVisita(std::u16string_view tabella)
{
    // Compares the characters of the table's name, so the caller may pass any text with the same
    // content.
    return CampiDelleRighe([tabella](const CampoVisita &c) { return std::u16string_view(c.tabella) == tabella; });
}

// Returns the new controls by name. The page owns them through their parents and the map merely
// points to them, so it must not be used after the page is gone. A name that occurs twice is built
// twice, the map keeping the later control.
QHash<QString, QWidget *> CostruisciCampi(QWidget *pagina, const std::vector<CampoPagina> &campi)
{
    auto *box = new QWidget(pagina);
    box->setObjectName(pagina->objectName() + u"_Campi"_qs);
    auto *form = new QFormLayout(box);
    // The page must have a box layout or none at all. A page without one gets a vertical layout
    // ending in a stretch, which keeps the fields at the top.
    auto *v = qobject_cast<QBoxLayout *>(pagina->layout());
    if (!v) {
        v = new QVBoxLayout(pagina);
        v->addStretch(1);
    }
    // Goes in before the last item, the place of the closing stretch: with three items the index
    // is 2, with the stretch alone 0. The max keeps the index at 0 for an empty layout, where the
    // count less one would be -1.
    v->insertWidget(std::max(0, v->count() - 1), box);
    QHash<QString, QWidget *> fatti;
    for (const CampoPagina &c : campi) {
        if (c.controlli.isEmpty())
            continue;
        const QString &primo = c.controlli.first();
        const bool caselle = RegolaDiCaselle(c.regola);
        // A row's only box carries the row's caption itself.
        const bool sola = caselle && c.controlli.size() == 1;
        // The boxes of one row share a line; a list takes the row's width, no other row
        // grows past its controls.
        auto *riga = new QWidget(box);
        riga->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        auto *h = new QHBoxLayout(riga);
        h->setContentsMargins(0, 0, 0, 0);
        for (const QString &nome : c.controlli) {
            QWidget *w = NuovoControllo(nome, c.regola, riga, c.controlli.size() == 1);
            // The object name is what findChild looks for; without it Aggiungi would take the
            // control as missing and build a second one.
            w->setObjectName(nome);
            // Replaces the text NuovoControllo worded from the name, so that the description's
            // caption shows on the box itself.
            if (auto *b = qobject_cast<QAbstractButton *>(w); b && sola && !c.didascalia.isEmpty())
                b->setText(c.didascalia);
            h->addWidget(w);
            fatti.insert(nome, w);
        }
        // The stretch takes the spare width and keeps the controls to the left; a list is left
        // without it and so widens with the row.
        if (caselle || !primo.startsWith(u"MLCB_"_qs))
            h->addStretch(1);
        // The empty label keeps the row in the column of the controls, aligned with the captioned
        // ones.
        if (c.didascalia.isEmpty() || sola) {
            form->addRow(QString(), riga);
            continue;
        }
        // A list's caption is named after it, as the window's other lists'.
        const bool lista = !caselle && primo.startsWith(u"MLCB_"_qs);
        QLabel *etichetta = Etichetta(box, lista ? NomeEtichetta(primo) : QString(), c.didascalia);
        // Ties the caption to the row's first control, which was put into the map just above.
        etichetta->setBuddy(fatti.value(primo));
        form->addRow(etichetta, riga);
    }
    return fatti;
}

// Returns just the controls made by this call, empty when the window already had them all.
// m_moduli remembers the form of each page, so that rows added by later calls end up in the same
// box.
QList<QWidget *> CampiMancanti::Aggiungi(QWidget *pagina, const CampoVisita &campo)
{
    QList<QWidget *> fatti;
    // Taken from the map row, not from what is missing: if one of two boxes already exists, the
    // other is still worded as one of a pair.
    const bool daSola = !campo.controlli[1];
    QHBoxLayout *riga = nullptr;
    QWidget *contenitore = nullptr;
    for (const char16_t *n : campo.controlli) {
        if (!n)
            continue;
        const QString nome = QString::fromUtf16(n);
        // The search covers the whole window, not this page alone, so a control placed elsewhere
        // by the layout is not doubled, and a repeated call for the same row adds nothing.
        if (m_finestra.findChild<QWidget *>(nome))
            continue;
        const QString nomeBox = pagina->objectName() + u"_Campi"_qs;
        // A section may give the box its place among its own controls.
        if (auto *dato = pagina->findChild<QWidget *>(nomeBox); dato && !m_moduli.contains(pagina))
            if (auto *form = qobject_cast<QFormLayout *>(dato->layout()))
                m_moduli.insert(pagina, form);
        // The box is made at the first control that needs it. In a box layout it goes before the
        // last item, in another layout at the end, and a page without a layout gets a vertical
        // one.
        if (!m_moduli.contains(pagina)) {
            auto *box = new QWidget(pagina);
            box->setObjectName(nomeBox);
            auto *form = new QFormLayout(box);
            if (auto *v = qobject_cast<QBoxLayout *>(pagina->layout()))
                v->insertWidget(v->count() > 0 ? v->count() - 1 : 0, box);
            else if (pagina->layout())
                pagina->layout()->addWidget(box);
            else
                (new QVBoxLayout(pagina))->addWidget(box);
            m_moduli.insert(pagina, form);
        }
        QFormLayout *form = m_moduli.value(pagina);
        // The boxes of one row share a line, radio buttons one exclusive group.
        if (!contenitore) {
            contenitore = new QWidget(form->parentWidget());
            // A row never grows past its controls: the page's free space stays below.
            contenitore->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
            riga = new QHBoxLayout(contenitore);
            riga->setContentsMargins(0, 0, 0, 0);
            // The row is made with the first missing control, so a row already complete leaves no
            // empty line; its caption is worded from that control's name.
            form->addRow(DidascaliaRiga(campo, nome), contenitore);
        }
        QWidget *w = NuovoControllo(nome, campo.regola, contenitore, daSola);
        w->setObjectName(nome);
        riga->addWidget(w);
        fatti << w;
    }
    // riga is still null when nothing was added.
    if (riga)
        riga->addStretch(1);
    return fatti;
}

} // namespace vorkan::forms::costruzionevisita
