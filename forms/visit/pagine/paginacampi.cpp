/*
 * Builds a visit page's controls, fills them from the visit's records and writes them back. The
 * constructors differ in where the controls come from: built at once from a field list, built tab
 * by tab, or laid out by the derived class and completed later by CostruisciCampiMancanti. Campo
 * finds controls by object name in either case, so names must match the map rows. The controls
 * have to exist before Prepara fills the lists and connects the change signals; after that Mostra
 * and Memorizza carry data both ways through m_righe.
 */
#include "forms/visit/pagine/paginacampi.h"

#include "core/db/myrecord.h"
#include "core/ui/ml_controlli.h"
#include "forms/visit/cellesottorecord.h"
#include "forms/visit/listevisita.h"
#include "forms/visit/valorifissicombo.h"
#include "records/employee_visit/visita.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::forms {

// The visit is tried first, then the one-row lists, then the exam modules, and the first table
// whose name matches exactly wins. The returned pointer belongs to the visit or its lists, not to
// the caller.
core::TMyRecord *RecordMappatoVisita(ListeVisita &l, records::TR_Visita *visita, const QString &tabella)
{
    if (tabella == u"VISITE"_qs)
        return visita;
// Conta() is tested before the row's table is read, so an empty list is passed over and the search
// goes on.
#define VORKAN_RIGA_MAPPATA(nome, lista, record)                                                                       \
    if (l.Lista##nome().Conta() && l.nome()->GetTabella() == tabella)                                                  \
        return l.nome();
    VORKAN_RIGHE_UNICHE_VISITA(VORKAN_RIGA_MAPPATA)
#undef VORKAN_RIGA_MAPPATA
    for (int m = 0; m < records::NumeroModuliEsame; ++m) {
        // A module may have no operations entry; the null test skips it before its table name is
        // read.
        const records::OperazioniModuloEsame *op = records::OperazioniModulo(records::ModuloEsame(m));
        if (op && op->tabella == tabella)
            return l.Modulo(records::ModuloEsame(m));
    }
    return nullptr;
}

PaginaCampi::PaginaCampi(QWidget *parent, const QString &nome, GruppoCampi gruppo)
    : PaginaCampi(parent, nome, gruppo, costruzionevisita::CampiDelGruppo(gruppo))
{ }

PaginaCampi::PaginaCampi(QWidget *parent, const QString &nome, GruppoCampi gruppo,
                         const std::vector<costruzionevisita::CampoPagina> &campi)
    : QWidget(parent)
    , m_gruppo(gruppo)
    , m_campi(campi)
{
    setObjectName(nome);
    // The controls go into m_controlli before the pairs are connected, because collegaCoppie looks
    // them up there.
    m_controlli = costruzionevisita::CostruisciCampi(this, m_campi);
    collegaCoppie(m_campi);
}

PaginaCampi::PaginaCampi(QWidget *parent, const QString &nome, GruppoCampi gruppo, CampiNelleSchede)
    : QWidget(parent)
    , m_gruppo(gruppo)
{
    setObjectName(nome);
}

void PaginaCampi::CostruisciCampiIn(QWidget *scheda, const std::vector<costruzionevisita::CampoPagina> &campi)
{
    m_controlli.insert(costruzionevisita::CostruisciCampi(scheda, campi));
    m_campi.insert(m_campi.end(), campi.begin(), campi.end());
    // Only this tab's fields are passed, not m_campi: going over the earlier tabs again would
    // connect their pairs twice.
    collegaCoppie(campi);
}

void PaginaCampi::collegaCoppie(const std::vector<costruzionevisita::CampoPagina> &campi)
{
    for (const costruzionevisita::CampoPagina &campo : campi) {
        if (campo.regola != RegolaCampo::Coppia || campo.controlli.size() != 2)
            continue;
        auto *si = Campo<QAbstractButton>(campo.controlli[0]);
        auto *no = Campo<QAbstractButton>(campo.controlli[1]);
        // The connection uses clicked, which setChecked does not emit, so unticking the twin does
        // not call back, and code that ticks a box must clear the other itself. Unticking a ticked
        // box leaves both empty, that is, no answer.
        for (auto [casella, gemella] : {std::pair{si, no}, std::pair{no, si}})
            connect(casella, &QAbstractButton::clicked, this, [gemella](bool spuntata) {
                if (spuntata)
                    gemella->setChecked(false);
            });
    }
}

PaginaCampi::PaginaCampi(QWidget *parent, const QString &nome, GruppoCampi gruppo, CampiDellaFinestra)
    : QWidget(parent)
    , m_gruppo(gruppo)
    , m_costruisce(false)
{
    setObjectName(nome);
}

QWidget *PaginaCampi::controlloDiNome(const QString &nome) const
{
    // Pages that lay themselves out are searched through all their descendants, so a field inside
    // a nested box is found too; the others use only the controls registered in m_controlli.
    return m_costruisce ? m_controlli.value(nome) : findChild<QWidget *>(nome);
}

QToolButton *PaginaCampi::TuttiNoInCima(const QString &nome)
{
    QToolButton *b = costruzionevisita::Pulsante(this, nome, u"Tutti No"_qs);
    // The button gets its place at the top only when the page's layout is a box layout.
    if (auto *l = qobject_cast<QBoxLayout *>(layout()))
        l->insertWidget(0, b, 0, Qt::AlignLeft);
    return b;
}

void PaginaCampi::CostruisciCampiMancanti(const QWidget &finestra)
{
    // Only the CampiDellaFinestra constructor clears m_costruisce, so pages with tabs return here
    // as well.
    if (m_costruisce)
        return;
    costruzionevisita::CampiMancanti campi(finestra);
    for (const CampoVisita &campo : CampiVisita())
        if (CampoDellaPagina(campo))
            campi.Aggiungi(RiquadroCampiMancanti(), campo);
}

// The key is the object name at this moment, so it must be set before the call.
void PaginaCampi::AggiungiControllo(QWidget *controllo) { m_controlli.insert(controllo->objectName(), controllo); }

void PaginaCampi::AggiungiPulsanteStrumento(QToolButton *pulsante)
{
    m_pulsantiStrumenti << pulsante;
    // The name is copied when connecting; renaming the button later would not change what the
    // signal carries.
    connect(pulsante, &QToolButton::clicked, this,
            [this, nome = pulsante->objectName()] { emit ComandoStrumento(nome); });
}

void PaginaCampi::ImpostaPulsantiStrumenti(const QHash<QString, bool> &visibili)
{
    for (QToolButton *b : std::as_const(m_pulsantiStrumenti))
        if (const auto regola = visibili.constFind(b->objectName()); regola != visibili.cend())
            b->setVisible(*regola);
}

void PaginaCampi::IndiceMassaAllUscita(std::initializer_list<QString> campi)
{
    for (const QString &nome : campi)
        if (auto *campo = Campo<core::TML_Edit>(nome))
            connect(campo, &core::TML_Edit::Uscita, this, &PaginaCampi::IndiceMassaDaAggiornare);
}

void PaginaCampi::Prepara()
{
    for (const costruzionevisita::CampoPagina &campo : m_campi)
        if (auto *lista = campo.lista ? Campo<QComboBox>(campo.controlli.value(0)) : nullptr)
            RiempiComboValoriFissi(lista, *campo.lista);
    // Filling the controls also fires their change signals; m_mostrando keeps those from being
    // reported as the user's edits.
    const auto cambiata = [this] {
        if (!m_mostrando)
            emit Modificata();
    };
    m_righe.SeguiModifiche(this, cambiata);
    // The page's grids too (the symptom and substance marks).
    for (const QTableWidget *g : findChildren<QTableWidget *>())
        cellesottorecord::SeguiGriglia(g, this, cambiata);
}

void PaginaCampi::Mostra(ListeVisita &liste, records::TR_Visita &visita)
{
    // The flag stays up through Mostrata too, so controls that a derived page sets there do not
    // raise Modificata either.
    m_mostrando = true;
    m_righe.Mostra(liste, visita, m_mostraListeNascoste, {},
                   [this](const CampoVisita &campo) { CampoMostrato(campo); });
    Mostrata(liste, visita);
    m_mostrando = false;
}

QString PaginaCampi::Controlla() const { return m_righe.Controlla(); }

QString PaginaCampi::Memorizza(ListeVisita &liste, records::TR_Visita &visita)
{
    // Controlla is virtual, so a derived page's own checks also stop the storing before any record
    // is touched. Memorizzata runs only when the fields went in without an error.
    if (QString errore = Controlla(); !errore.isEmpty())
        return errore;
    const QString errore = m_righe.Memorizza(liste, visita);
    if (errore.isEmpty())
        Memorizzata(liste, visita);
    return errore;
}

} // namespace vorkan::forms
