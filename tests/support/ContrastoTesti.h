#pragma once

// How readable each text of a window is. The window is painted, as it paints itself, through
// a paint engine of our own that forwards every drawing to an image: once with its texts and
// once without. The pixels a text changes are its ink; the same pixels without it are what it
// is drawn on. Texts of pictures come from the pictures kept apart (Disegni::ScritteDi) and are
// drawn over their picture where the window draws it.

#include "ui/Disegni.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTextItem>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <vector>

namespace ContrastoTesti
{

// Relative luminance of an sRGB colour.
inline double Luminanza(QRgb c)
{
    auto lineare = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineare(qRed(c)) + 0.7152 * lineare(qGreen(c)) + 0.0722 * lineare(qBlue(c));
}

inline double Rapporto(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// A text as the window paints it.
struct Testo {
    QPointer<QWidget> widget; // the widget that painted it
    QString testo;
    bool grande = false;   // 18 pt and above, or 14 pt bold and above
    bool immagine = false; // written into a picture
    QRect area;            // the device pixels it may cover
};

// A text measured against what it is drawn on.
struct Misura {
    Testo testo;
    double rapporto = 0;
    QRgb inchiostro = 0;
    QRgb fondo = 0;
    int pixel = 0;    // how many pixels the text changes
    int difformi = 0; // of those, how many the window shows otherwise
    double soglia() const { return testo.grande ? 3.0 : 4.5; }
};

enum class Testi {
    Tutti,   // the widgets' texts and the pictures' texts
    Nessuno, // no text at all
};

inline bool Grande(const QFont &f, qreal dpi)
{
    const qreal punti = f.pixelSize() > 0 ? f.pixelSize() * 72.0 / dpi : f.pointSizeF();
    // A little room for sizes given in pixels that stand for a whole number of points.
    return punti >= 18 - 0.05 || (f.weight() >= QFont::Bold && punti >= 14 - 0.05);
}

// Forwards every drawing to a painter on an image, keeping the clip of the painter and of the
// widget being painted (the system clip), and leaves texts out as asked.
class Motore final : public QPaintEngine
{
public:
    Motore(QImage *immagine, Testi testi, QList<Testo> *registro, const QPointer<QWidget> *chi)
        : QPaintEngine(QPaintEngine::AllFeatures), m_immagine(immagine), m_testi(testi),
          m_registro(registro), m_chi(chi)
    {
    }

    bool begin(QPaintDevice *) override
    {
        m_p.begin(m_immagine);
        return true;
    }
    bool end() override
    {
        m_p.end();
        return true;
    }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState &s) override
    {
        const DirtyFlags f = s.state();
        if (f & DirtyTransform) m_trasformazione = s.transform();
        if (f & DirtyPen) m_p.setPen(s.pen());
        if (f & DirtyBrush) m_p.setBrush(s.brush());
        if (f & DirtyBrushOrigin) m_p.setBrushOrigin(s.brushOrigin());
        if (f & DirtyBackground) m_p.setBackground(s.backgroundBrush());
        if (f & DirtyHints) m_p.setRenderHints(s.renderHints());
        if (f & DirtyCompositionMode) m_p.setCompositionMode(s.compositionMode());
        if (f & DirtyOpacity) m_p.setOpacity(s.opacity());
        if (f & DirtyClipEnabled) {
            m_clipAttivo = s.isClipEnabled();
            m_clipCambiato = true;
        }
        if (f & (DirtyClipRegion | DirtyClipPath)) {
            // A region under a translation stays a region, as the raster engine keeps it.
            const bool regione =
                (f & DirtyClipRegion) && m_trasformazione.type() <= QTransform::TxTranslate;
            QRegion r;
            QPainterPath nuovo;
            if (regione) {
                r = s.clipRegion().translated(qRound(m_trasformazione.dx()),
                                              qRound(m_trasformazione.dy()));
            } else {
                if (f & DirtyClipRegion)
                    nuovo.addRegion(s.clipRegion());
                else
                    nuovo = s.clipPath();
                nuovo = m_trasformazione.map(nuovo);
            }
            switch (s.clipOperation()) {
            case Qt::NoClip:
                m_haClip = false;
                break;
            case Qt::ReplaceClip:
                m_haClip = true;
                m_clipAttivo = true;
                m_clipRegione = regione;
                m_regione = r;
                m_clip = nuovo;
                break;
            case Qt::IntersectClip:
                if (!m_haClip) {
                    m_clipRegione = regione;
                    m_regione = r;
                    m_clip = nuovo;
                } else if (m_clipRegione && regione) {
                    m_regione &= r;
                } else {
                    QPainterPath a, b;
                    if (m_clipRegione)
                        a.addRegion(m_regione);
                    else
                        a = m_clip;
                    if (regione)
                        b.addRegion(r);
                    else
                        b = nuovo;
                    m_clip = a.intersected(b);
                    m_clipRegione = false;
                }
                m_haClip = true;
                m_clipAttivo = true;
                break;
            }
            m_clipCambiato = true;
        }
    }

    void drawRects(const QRectF *r, int n) override { prepara().drawRects(r, n); }
    void drawRects(const QRect *r, int n) override { prepara().drawRects(r, n); }
    void drawLines(const QLineF *l, int n) override { prepara().drawLines(l, n); }
    void drawLines(const QLine *l, int n) override { prepara().drawLines(l, n); }
    void drawEllipse(const QRectF &r) override { prepara().drawEllipse(r); }
    void drawEllipse(const QRect &r) override { prepara().drawEllipse(r); }
    void drawPath(const QPainterPath &p) override { prepara().drawPath(p); }
    void drawPoints(const QPointF *p, int n) override { prepara().drawPoints(p, n); }
    void drawPoints(const QPoint *p, int n) override { prepara().drawPoints(p, n); }
    void drawPolygon(const QPointF *p, int n, PolygonDrawMode m) override { poligono(p, n, m); }
    void drawPolygon(const QPoint *p, int n, PolygonDrawMode m) override { poligono(p, n, m); }
    void drawTiledPixmap(const QRectF &r, const QPixmap &pm, const QPointF &o) override
    {
        prepara().drawTiledPixmap(r, pm, o);
    }
    void drawImage(const QRectF &r, const QImage &i, const QRectF &sr,
                   Qt::ImageConversionFlags f) override
    {
        prepara().drawImage(r, i, sr, f);
    }
    void drawPixmap(const QRectF &r, const QPixmap &pm, const QRectF &sr) override
    {
        prepara().drawPixmap(r, pm, sr);
        if (m_testi == Testi::Nessuno || sr.width() <= 0 || sr.height() <= 0) return;
        const QList<Disegni::ScrittaImmagine> scritte = Disegni::ScritteDi(pm);
        if (scritte.isEmpty()) return;
        // The picture's pixels sr land on r.
        const QTransform sullaFinestra =
            QTransform::fromTranslate(-sr.x(), -sr.y()) *
            QTransform::fromScale(r.width() / sr.width(), r.height() / sr.height()) *
            QTransform::fromTranslate(r.x(), r.y()) * m_trasformazione;
        const QPen pen = m_p.pen();
        const QFont carattere = m_p.font();
        for (const Disegni::ScrittaImmagine &s : scritte) {
            const QTransform t = s.trasformazione * sullaFinestra;
            m_p.setTransform(t);
            m_p.setFont(s.carattere);
            m_p.setPen(s.colore);
            QRectF occupato;
            m_p.drawText(s.rettangolo, s.allineamento, s.testo, &occupato);
            // The size the text has on the window decides whether it is large.
            QFont visto = s.carattere;
            const qreal scala = std::sqrt(std::abs(t.determinant()));
            if (visto.pixelSize() > 0)
                visto.setPixelSize(qMax(1, qRound(visto.pixelSize() * scala)));
            else
                visto.setPointSizeF(visto.pointSizeF() * scala);
            registra(s.testo, visto, true, t.mapRect(occupato));
        }
        m_p.setPen(pen);
        m_p.setFont(carattere);
        m_p.setTransform(m_trasformazione);
    }
    void drawTextItem(const QPointF &p, const QTextItem &ti) override
    {
        if (m_testi == Testi::Nessuno) return;
        QPainter &q = prepara();
        q.drawTextItem(p, ti);
        const QRectF r(p.x(), p.y() - ti.ascent(), ti.width(), ti.ascent() + ti.descent());
        registra(ti.text(), ti.font(), false, m_trasformazione.mapRect(r));
    }

private:
    // The image's painter with the state of the painter that drives this engine.
    QPainter &prepara()
    {
        const QRegion sistema = systemClip();
        if (m_clipCambiato || sistema != m_sistema) {
            m_sistema = sistema;
            m_clipCambiato = false;
            m_p.setTransform(QTransform());
            m_p.setClipping(false);
            if (!sistema.isEmpty()) m_p.setClipRegion(sistema);
            if (m_clipAttivo && m_haClip) {
                const Qt::ClipOperation op =
                    sistema.isEmpty() ? Qt::ReplaceClip : Qt::IntersectClip;
                if (m_clipRegione) {
                    m_p.setClipRegion(m_regione, op);
                } else {
                    // Clipped as the raster engine clips a widget: without smoothing.
                    const bool liscio = m_p.testRenderHint(QPainter::Antialiasing);
                    m_p.setRenderHint(QPainter::Antialiasing, false);
                    m_p.setClipPath(m_clip, op);
                    m_p.setRenderHint(QPainter::Antialiasing, liscio);
                }
            }
        }
        m_p.setTransform(m_trasformazione);
        return m_p;
    }

    template <typename Punto> void poligono(const Punto *p, int n, PolygonDrawMode m)
    {
        QPainter &q = prepara();
        if (m == PolylineMode)
            q.drawPolyline(p, n);
        else
            q.drawPolygon(p, n, m == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
    }

    void registra(const QString &testo, const QFont &f, bool immagine, const QRectF &dove)
    {
        if (!m_registro) return;
        QRect area = dove.toAlignedRect().adjusted(-1, -1, 1, 1) & m_immagine->rect();
        if (m_p.hasClipping()) {
            m_p.save();
            m_p.setTransform(QTransform());
            area &= m_p.clipBoundingRect().toAlignedRect();
            m_p.restore();
        }
        if (area.isEmpty()) return;
        m_registro->append({*m_chi, testo, Grande(f, m_immagine->logicalDpiY()), immagine, area});
    }

    QImage *m_immagine;
    Testi m_testi;
    QList<Testo> *m_registro;
    const QPointer<QWidget> *m_chi;
    QPainter m_p;
    QTransform m_trasformazione;
    // The painter's clip in device pixels: a region, or a path where it is no region.
    bool m_clipRegione = true;
    QRegion m_regione;
    QPainterPath m_clip;
    bool m_haClip = false;
    bool m_clipAttivo = false;
    bool m_clipCambiato = true;
    QRegion m_sistema;
};

// The image a window is painted on.
class Tela final : public QPaintDevice
{
public:
    Tela(QSize dimensione, Testi testi, QList<Testo> *registro)
        : m_immagine(dimensione, QImage::Format_ARGB32_Premultiplied),
          m_motore(&m_immagine, testi, registro, &m_chi)
    {
        m_immagine.fill(Qt::transparent);
    }
    QPaintEngine *paintEngine() const override { return &m_motore; }
    QImage immagine() const { return m_immagine; }
    // The widget whose paint event is running.
    QPointer<QWidget> m_chi;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return m_immagine.width();
        case PdmHeight:
            return m_immagine.height();
        case PdmWidthMM:
            return m_immagine.widthMM();
        case PdmHeightMM:
            return m_immagine.heightMM();
        case PdmNumColors:
            return 0;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return m_immagine.logicalDpiX();
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return m_immagine.logicalDpiY();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QImage m_immagine;
    mutable Motore m_motore;
};

// Follows which widget is painting while a window renders.
class Osservatore final : public QObject
{
public:
    explicit Osservatore(QPointer<QWidget> *chi) : m_chi(chi) { qApp->installEventFilter(this); }
    ~Osservatore() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType()) *m_chi = static_cast<QWidget *>(o);
        return false;
    }

private:
    QPointer<QWidget> *m_chi;
};

// w painted with the texts asked; registro, when given, receives each text painted.
inline QImage Disegna(QWidget *w, Testi testi, QList<Testo> *registro = nullptr)
{
    Tela tela(w->size(), testi, registro);
    {
        const Osservatore osserva(&tela.m_chi);
        tela.m_chi = w;
        QPainter p(&tela);
        w->render(&p, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    return tela.immagine();
}

// Each text of testi measured: the pixels con (the window with its texts) and senza (without)
// differ in, taken by the last text painted over them. The ink is the colour the text reaches
// on its strokes: of the changed pixels, the one that stands out from what is under it more
// than nine in ten others do (the edges of a thin stroke, softened, do not count as ink, and
// a lone pixel does not make a text readable). The background is the middle luminance of what
// is under all of them. A text that changes no pixel (covered, or empty) is left out. Where
// vista is given (the window as it shows itself, without the pictures' texts), each changed
// pixel that differs from it is counted in difformi.
inline QList<Misura> Misure(const QImage &con, const QImage &senza, const QList<Testo> &testi,
                            const QImage *vista = nullptr)
{
    const int w = con.width();
    std::vector<int> proprietario(size_t(w) * con.height(), -1);
    for (int i = 0; i < testi.size(); ++i) {
        const QRect &a = testi[i].area;
        for (int y = a.top(); y <= a.bottom(); ++y)
            std::fill_n(proprietario.begin() + qsizetype(y) * w + a.left(), a.width(), i);
    }
    struct Pixel {
        double rapporto;
        QRgb colore;
    };
    struct Raccolta {
        std::vector<Pixel> inchiostri;
        std::vector<std::pair<double, QRgb>> fondi;
        int difformi = 0;
    };
    std::vector<Raccolta> raccolte(size_t(testi.size()));
    for (int y = 0; y < con.height(); ++y) {
        const auto *c = reinterpret_cast<const QRgb *>(con.constScanLine(y));
        const auto *s = reinterpret_cast<const QRgb *>(senza.constScanLine(y));
        const auto *v = vista ? reinterpret_cast<const QRgb *>(vista->constScanLine(y)) : nullptr;
        for (int x = 0; x < w; ++x) {
            const int i = proprietario[size_t(y) * w + x];
            if (i < 0 || c[x] == s[x]) continue;
            Raccolta &r = raccolte[size_t(i)];
            const double ls = Luminanza(s[x]);
            r.inchiostri.push_back({Rapporto(Luminanza(c[x]), ls), c[x]});
            r.fondi.push_back({ls, s[x]});
            if (v && v[x] != (testi[i].immagine ? s[x] : c[x])) ++r.difformi;
        }
    }
    QList<Misura> misure;
    for (int i = 0; i < testi.size(); ++i) {
        Raccolta &r = raccolte[size_t(i)];
        if (r.inchiostri.empty()) continue;
        auto inchiostro = r.inchiostri.begin() + qsizetype(r.inchiostri.size() * 9 / 10);
        std::nth_element(r.inchiostri.begin(), inchiostro, r.inchiostri.end(),
                         [](const Pixel &a, const Pixel &b) { return a.rapporto < b.rapporto; });
        auto fondo = r.fondi.begin() + qsizetype(r.fondi.size() / 2);
        std::nth_element(r.fondi.begin(), fondo, r.fondi.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        misure.append({testi[i], Rapporto(Luminanza(inchiostro->colore), fondo->first),
                       inchiostro->colore, fondo->second, int(r.inchiostri.size()), r.difformi});
    }
    return misure;
}

// The texts of w measured as it shows itself now, each checked against w's own rendering.
inline QList<Misura> MisuraFinestra(QWidget *w)
{
    QList<Testo> testi;
    const QImage con = Disegna(w, Testi::Tutti, &testi);
    const QImage senza = Disegna(w, Testi::Nessuno);
    const QImage vista = w->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return Misure(con, senza, testi, &vista);
}

} // namespace ContrastoTesti
