// What the visit window shows, control by control, for four kinds of visit: each named
// control's class, page, whether it is shown and enabled, each page's Tab order and its
// layout faults, against its record in tests/data (registrovisita.h).

#include "forms/visit/tests/dati_visita.h"
#include "forms/visit/tests/registrovisita.h"
#include "tests/support/controllolayout.h"

#include <QApplication>
#include <QListWidget>
#include <QTabWidget>

#include <algorithm>

namespace vorkan::test {
namespace {

bool Nominato(const QWidget *w) { return !w->objectName().isEmpty() && !w->objectName().startsWith(u"qt_"_qs); }

// The page of the window's page control that holds the control, or null for the header and
// the commands.
QWidget *PaginaDi(const QWidget *w, const QTabWidget *pagine)
{
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (pagine->indexOf(p) >= 0)
            return p;
    return nullptr;
}

// The named controls Tab stops at while the page is on top, in the order it stops there:
// an inner editor stands for its named control.
QStringList OrdineTab(QWidget &finestra)
{
    QStringList ordine;
    QWidget *w = &finestra;
    for (int i = 0; i < 20000; ++i) {
        w = w->nextInFocusChain();
        if (w == &finestra)
            break;
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible() || !w->isEnabled())
            continue;
        QWidget *nominato = w;
        while (nominato && !Nominato(nominato))
            nominato = nominato->parentWidget();
        if (nominato && (ordine.isEmpty() || ordine.last() != nominato->objectName()))
            ordine << nominato->objectName();
    }
    return ordine;
}

// The Tab order and the layout faults of the page as it shows now.
void RegistraStato(QStringList &righe, QWidget &finestra, const QWidget *pagina, const QString &dove)
{
    QApplication::processEvents();
    if (!dove.isEmpty())
        righe << u"(%1)"_qs.arg(dove);
    righe << u"tab: "_qs + OrdineTab(finestra).join(u' ');
    for (const QString &d : DifettiLayout(pagina))
        righe << u"difetto: "_qs + d;
}

QString Istantanea(forms::TF_Visita &f)
{
    QTabWidget *pagine = f.findChild<QTabWidget *>(u"PageControl1"_qs);
    if (!pagine)
        return u"PageControl1 assente"_qs;
    QStringList righe;
    QList<QWidget *> controlli = f.findChildren<QWidget *>();
    controlli.erase(std::remove_if(controlli.begin(), controlli.end(), [](QWidget *w) { return !Nominato(w); }),
                    controlli.end());
    for (int i = 0; i < pagine->count(); ++i) {
        if (!pagine->isTabVisible(i))
            continue;
        QWidget *pagina = pagine->widget(i);
        pagine->setCurrentIndex(i);
        QApplication::processEvents();
        righe << u"[%1 \"%2\"]"_qs.arg(pagina->objectName(), pagine->tabText(i));
        QStringList sue;
        for (QWidget *w : std::as_const(controlli))
            if (PaginaDi(w, pagine) == pagina)
                sue << u"%1 %2%3%4"_qs.arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()),
                                           w->isVisibleTo(pagina) ? QString() : u" nascosto"_qs,
                                           w->isEnabled() ? QString() : u" disabilitato"_qs);
        sue.sort();
        righe << sue;
        RegistraStato(righe, f, pagina, QString());
        // The page's own page controls, tab by tab, and the medical visit's side menu.
        for (QTabWidget *interne : pagina->findChildren<QTabWidget *>()) {
            const int prima = interne->currentIndex();
            for (int j = 0; j < interne->count(); ++j)
                if (interne->isTabVisible(j)) {
                    interne->setCurrentIndex(j);
                    RegistraStato(righe, f, pagina, interne->objectName() + u' ' + interne->tabText(j));
                }
            interne->setCurrentIndex(prima);
        }
        if (auto *menu = pagina->findChild<QListWidget *>(u"ALV_MenuVisMed"_qs)) {
            const int prima = menu->currentRow();
            for (int r = 0; r < menu->count(); ++r) {
                menu->setCurrentRow(r);
                RegistraStato(righe, f, pagina, menu->objectName() + u' ' + menu->item(r)->text());
            }
            menu->setCurrentRow(prima);
        }
    }
    righe << u"[finestra]"_qs;
    QStringList fuori;
    for (QWidget *w : std::as_const(controlli))
        if (!PaginaDi(w, pagine) && w != pagine && pagine->indexOf(w) < 0)
            fuori << u"%1 %2%3%4"_qs.arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()),
                                         w->isVisibleTo(&f) ? QString() : u" nascosto"_qs,
                                         w->isEnabled() ? QString() : u" disabilitato"_qs);
    fuori.sort();
    righe << fuori;
    return righe.join(u'\n') + u'\n';
}

class IstantaneaVisita : public ProvaVisita
{ };

TEST_F(IstantaneaVisita, TheWindowShowsWhatItsRecordSays)
{
    const struct {
        const char *file;
        int esame;
    } casi[] = {{"istantanea_visitamedica.txt", kVisitaMedica},
                {"istantanea_audiometria.txt", 108},
                {"istantanea_spirometria.txt", 109},
                {"istantanea_droghe.txt", 105}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.file);
        auto v = Visita(NuovaVisita(c.esame));
        auto f = Apri(*v);
        f->resize(1366, 738);
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
        ConfrontaConRegistro(c.file, Istantanea(*f));
    }
}

} // namespace
} // namespace vorkan::test
