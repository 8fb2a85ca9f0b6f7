// The owner-drawn tree box: the nodes of its node buffer as lines with an
// indentation per level, expand boxes, check boxes, pictures and texts, drawn
// on a hidden canvas and copied to a visible surface, with its own scroll
// bars, mouse, wheel and keys, an in-place editor and background indexes
// over the nodes. The nodes themselves live in a TreeNodes without a window.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "base/ByteBuffer.h"
#include "base/Containers.h"
#include "base/Mutex.h"
#include "components/scroll/ScrollBar.h"
#include "lists/BoxChildren.h"
#include "lists/PictureList.h"
#include "lists/json/JsonObject.h"
#include "lists/tree/TreeBoxEvents.h"
#include "lists/tree/TreeNodes.h"
#include "platform/controls/CtlEdit.h"
#include "platform/controls/CtlTimer.h"
#include "platform/controls/PainterControl.h"
#include "platform/win/WinComponent.h"
#include "services/threads/BusyGuard.h"
#include "services/threads/ThreadPool.h"
#include "services/window/FileDropRelay.h"

namespace rg_OrvaneMingLingJi_ChuangKouZuJian {

struct TreeLineMarks;

class rg_OrvaneShuXingKuang : public Generated<rg_OrvaneShuXingKuang, rg_ZuJianBuJuQi> {
public:
    static constexpr char kClassName[] = "rg_OrvaneMingLingJi_ChuangKouZuJian::rg_OrvaneShuXingKuang";
    // A line record without that part.
    static constexpr int32_t kNone = 0x7FFFFFFF;
    static constexpr uint32_t kHighlight = 0xC06000;

    rg_OrvaneShuXingKuang();
    rg_OrvaneShuXingKuang(const rg_OrvaneShuXingKuang& other);
    rg_OrvaneShuXingKuang& operator=(const rg_OrvaneShuXingKuang& other);
    // Stops the index jobs and waits for the pool's workers, so none of them
    // uses the box once it is gone.
    ~rg_OrvaneShuXingKuang() override;

    void rg_ChuShiHua();
    virtual void rg_BangDingShiJian();
    void rg_ChuangJianZiZuJian() override;
    void rg_ChuangJianHou() override;

    // Equal only to itself.
    bool rg_XiangDeng(const rg_OrvaneShuXingKuang& other) const { return &other == this; }
    // Every member, the children sharing the other box's windows, the image
    // list cloned, the navigation lock shared.
    void rg_FuZhi(const rg_OrvaneShuXingKuang& other);

    // Events, in slot order.
    EventSlot<TreeFocusLostArgs> rg_ShiQuJiaoDian;                // the surface lost the keyboard focus
    EventSlot<TreeFilesDroppedArgs> rg_WenJianBeiTuoFang;         // the paths of a drop, after its last file
    EventSlot<TreeTextColourArgs> rg_JieDianWenBenSe;             // an unselected node's text colour (query on)
    EventSlot<TreeHighlightArgs> rg_JieDianBeiJingSe;             // the selected node's text background (query on)
    EventSlot<TreeLineTextArgs> rg_JieDianJiangHuiZhi;            // a line's text before it is drawn; may change it
    EventSlot<TreeRightSelectedArgs> rg_YouJianXuanZhongJieDian;  // a right-button press selected a node
    EventSlot<TreeEditFinishedArgs> rg_JieDianBianJiJieShu;       // the editor closed; non-zero: the text is not stored
    EventSlot<TreeEditStartingArgs> rg_JiangKaiShiBianJi;         // an edit is about to start; non-zero: no edit
    EventSlot<TreeNodeSelectedArgs> rg_JieDianBeiXuanZhong;       // the selection was set (by program, click or key)
    EventSlot<TreeHotNodeArgs> rg_ReDianJieDianGaiBian;           // the pointer moved onto another node's line
    EventSlot<TreeKeyArgs> rg_ShuXingAnJian;                      // the box handled a key
    EventSlot<TreeExpandChangingArgs> rg_ZhanKaiJiangGaiBian;     // before an expand change; non-zero: none
    EventSlot<TreeExpandChangedArgs> rg_ZhanKaiYiGaiBian;         // a click on the expand box changed it
    EventSlot<TreeCheckChangingArgs> rg_JianChaJiangGaiBian;      // before a check toggle; non-zero: none
    EventSlot<TreeCheckChangedArgs> rg_JianChaYiGaiBian;          // a click toggled the check state
    EventSlot<TreeNodeClickedArgs> rg_JieDianBeiDanJi;            // a left click on a line, or -1 outside every line
    EventSlot<TreeBoxHiddenArgs> rg_ShuXingKuangBeiYinCang;       // the box's window was hidden

    // The owner's interface.
    // Refresh from the top node (-1 keeps it).
    void rg_ZhongHuaJieDian(int32_t topNode);
    // Picture bytes (null or a null object: an empty picture); the index, or
    // -1 when the picture size came out 0 (the image list is then emptied).
    int32_t rg_JiaRuTuPian(const CByteBuffer* pictureData);
    int32_t rg_QuXuanZhongJieDian();
    void rg_ZhiXuanZhongJieDian(int32_t node);
    int32_t rg_ChuFaJieDianBeiXuanZhong(int32_t node, int32_t how, int32_t same);
    int32_t rg_ChuFaJieDianWenBenSe(int32_t node, int32_t colour);
    int32_t rg_ChuFaZhanKaiJiangGaiBian(int32_t node);
    int32_t rg_ChuFaJieDianBeiDanJi(int32_t node);
    // What an owner refilling the box does to its members, in one place:
    // no pictures (picture size 0), and no nodes (no selection, top node 0,
    // the vertical bar at 0, then a refresh).
    void EmptyPictures();
    void EmptyNodes();
    int NodeCount() const { return m_nodes.Count(); }
    const TreeNodes& Nodes() const { return m_nodes; }
    TreeNodes& Nodes() { return m_nodes; }

    // Node operations; locations as TreeNodes describes them.
    int32_t rg_JiaRuGenJieDian(const std::wstring& text, int32_t picture, int64_t itemData);
    // Appends a record of any level that keeps the tree order; -1 otherwise.
    int32_t AppendNodeRecord(const rg_ShuXingJieDianJiLu& record);
    int32_t rg_QuJieDianWeiZhi(int32_t node, CIntArray& location, int32_t hint);
    std::wstring rg_QuJieDianWenBen(int32_t node, CIntArray& location);
    int32_t rg_QuJieDianTuPian(int32_t node, CIntArray& location);
    uint8_t rg_QuJieDianZhanKai(int32_t node, CIntArray& location);
    int32_t rg_QuJieDianWenBenYanSe(int32_t node, CIntArray& location);
    int32_t rg_YouZiJieDian(int32_t node, CIntArray& location);
    int32_t rg_QuZiShuFanWei(int32_t node, CIntArray& location, CIntArray& range, int32_t includeSelf);
    int32_t rg_QuFanWeiJieDianShu(const CIntArray& range);
    int32_t rg_QuFuJieDian(int32_t node, CIntArray& location, CIntArray& parentLocation, int32_t& separator);
    int32_t rg_QuFuJieDianWeiZhi(int32_t node, CIntArray& location);
    int32_t rg_QuShangYiXiongDi(int32_t node, CIntArray& location, CIntArray& siblingLocation, int32_t& separator);
    int32_t rg_QuXiaYiXiongDi(int32_t node, CIntArray& location, CIntArray& siblingLocation, int32_t& separator);
    int32_t rg_QuDingCengZuXian(int32_t node, const CIntArray& location);
    // text may be null (kept); state and check: -1 keep, -2 toggle or cycle.
    int32_t rg_ZhiJieDianShuXing(int32_t node, const std::wstring* text, int32_t state, int32_t check,
                                 CIntArray& location, int32_t noRefresh);
    int32_t rg_QieHuanZhanKai(int32_t node, int32_t expand, int32_t toggle, CIntArray& location);
    void rg_BaoZhengKeJian(int32_t node, CIntArray& location);
    // The item data of a node read at its record's boundaries; 0 when the
    // node cannot be found. What an owner reads after locating a node.
    int64_t ItemData(int32_t node);

    // Index jobs and the visible-line list.
    int32_t rg_QiDongSuoYinRenWu();
    int32_t rg_JianJieDianPianYiSuoYin();
    int32_t rg_JianZiShuWeiSuoYin();
    int32_t rg_JianFuJieDianSuoYin();
    int32_t rg_JianXiongDiSuoYin();
    int32_t rg_QuJieDianPianYi(int32_t node);
    int32_t rg_ChaZhaoJieDianSuoYin(int32_t offset, int32_t startRecord, int32_t backwards);
    int32_t rg_QuFuJieDianHao(int32_t node);
    int32_t rg_FuJieDianSuoYinKeYong();
    int32_t rg_XiongDiSuoYinKeYong();
    int32_t rg_GengXinKeJianHang(int32_t node, CIntArray& location, CByteBuffer& out);
    int32_t rg_ChaZhaoKeJianHangWeiZhi(int32_t node);
    int32_t rg_QuJieDianKeJianHang(int32_t node);

    // Drawing helpers of the refresh.
    int32_t rg_HuiZhiXuanZeKuang(int32_t x, int32_t y, int32_t size, uint8_t state);
    void rg_HuiZhiTuPian(int32_t x, int32_t y, int32_t index);

    // Input.
    int rg_ShuBiaoAnXia(CBaseObject* sender, int32_t marker, int32_t x, int32_t y, int32_t modifiers);
    int rg_ShuangJiChuLi(CBaseObject* sender, int32_t marker, int32_t x);
    int rg_GengXinReDian(CBaseObject* sender, int32_t x, int32_t y);
    int rg_AnJianChuLi(CBaseObject* sender, int32_t key, int32_t modifiers);
    bool rg_KaiShiBianJi(int32_t node, int32_t line);
    void rg_JieShuBianJi(CBaseObject* sender);

    // Members, in declaration order (sizes in pixels, DPI-scaled unless said).
    rg_Orvane_MingLingJi::rg_OrvaneWenJianTuoFangLei m_fileDrop;   // reports dropped files one at a time
    CTextArray m_droppedPaths;                                     // paths collected from the relay
    int32_t rg_WenBenPianYi = 0;                                   // px at 96 dpi, added to every line's indentation
    int32_t m_levelOneIndent = 0;                                  // px at 96 dpi, for level 1 only
    rg_Orvane_MingLingJi::rg_OrvaneDuiLieWeiYiLei m_refreshGuard;  // serializes refreshes
    rg_Orvane_MingLingJi::rg_OrvaneXianChengChiLei m_pool;         // runs the index jobs when m_usePool is set
    int32_t m_usePool = 0;                 // index jobs on the pool's workers, not threads of their own
    int32_t m_levelWithoutCheckRoom = -1;  // nodes of this level reserve no check-box room
    int32_t m_countedLevel = -1;           // nodes of this level show " (n)", n the nodes below
    int32_t m_indexJobsOff = 0;            // non-zero: a refresh starts no index jobs
    int32_t m_textColourQuery = 0;         // raise rg_JieDianWenBenSe while painting
    int32_t m_highlightQuery = 0;          // raise rg_JieDianBeiJingSe while painting
    int32_t m_lineTextEvent = 0;           // raise rg_JieDianJiangHuiZhi for every line
    int32_t m_relationMode = 0;            // 0 none, 1 all unrelated, 2 siblings and parent, 3 the branch
    int32_t m_relationColour = -1;         // text of related nodes; -1: their own colour
    int32_t m_unrelatedColour = 0x808080;  // text of the other nodes in a relation mode
    int32_t m_keepAtEnd = 0;  // the vertical bar sat at its end as its maximum changed: back there after a drag
    int32_t rg_JinYongHengXiangGunDongTiao = 0;      // non-zero: never a horizontal bar
    int32_t m_disabledLook = 0;                      // grey texts, no highlight, 0xECECEC background
    rg_OrvaneJSON_package::rg_OrvaneJSONLei m_json;  // carried only: copied, compared, destroyed with the box
    rg_OrvaneGunDongTiao1 m_verticalBar;             // 101, scrolls by visible lines
    rg_OrvaneGunDongTiao1 m_horizontalBar;           // 102, scrolls sideways
    CPainter m_horizontalStrip;                      // 103, white behind the horizontal bar
    CPainter m_verticalStrip;                        // 104, white behind the vertical bar
    CEditBox m_editor;                               // 105, the in-place editor
    CPainter m_canvas;                               // 106, hidden: every frame is drawn here
    CPainter m_surface;                              // 107: shows the frame, takes mouse, keys, focus
    CTimerControl m_editTimer;                       // 108, the edit delay
    CTimerControl m_resizeTimer;                     // 109, repaints after a resize drag
    TreeNodes m_nodes;                               // node buffer, indexes, visible-line list
    int32_t m_editOnSecondClick = 0;                 // a click on the selected node's text starts an edit
    int32_t m_lineCapacity = 0;                      // lines that fit: client height / pitch, rounded up
    int32_t m_defaultTextColour = 0;                 // for nodes without a colour of their own
    int32_t m_defaultTextBackground = -1;            // -1: the canvas background, at the next refresh
    int32_t m_backgroundColour = 0xFFFFFF;           // canvas background without the disabled look
    int32_t m_rowHeight = 0;                         // computed by each refresh
    int32_t m_expandBoxWidth = 0;                    // the box size, computed by each refresh
    int32_t m_checkBoxWidth = 0;                     // the box size with check boxes, else 0
    int32_t m_boxSize = 0;                           // (int)(scale * 15), made odd
    int32_t m_textHeight = 0;                        // height of "A" in the line font
    PictureList m_pictures;                          // pictures drawn in front of node texts, their modes (-1) and size
    int32_t m_autoRedraw = 1;                        // 0: refreshes and node operations draw nothing
    int32_t m_topNode = 0;                           // node drawn in the first line
    int32_t m_verticalBarShown = 0;                  // computed by each refresh
    int32_t m_horizontalBarShown = 0;                // computed by each refresh
    int32_t m_hotNode = -1;                          // node under the pointer
    int32_t m_pendingSelectionCause = 0;             // how of the next selection event rg_ZhiXuanZhongJieDian raises
    int32_t m_pointerLine = 0;                       // line under the pointer at the last press or move
    int32_t m_reportedHotNode = 0;                   // hot node last reported
    CIntArray m_lineNodes;                           // per painted line: its node
    CIntArray m_lineExpandX;                         // per line: expand box's left edge, or kNone
    CIntArray m_lineCheckX;                          // per line: check box's left edge, or kNone
    CIntArray m_lineAreaLeft;                        // per line: left edge of the click area
    CIntArray m_lineAreaRight;                       // per line: right edge of the click area
    CIntArray m_topLocation;                         // location of the top node, kept between refreshes
    int32_t m_fullRowHighlight = 0;                  // the selected line is highlighted and clickable full width
    int32_t m_clearSelectionOnEmptyClick = 0;        // a click outside every line clears the selection
    int32_t m_fixedRowHeight = -1;                   // px at 96 dpi; > 0 sets the row height
    std::wstring rg_ZiTiMingCheng;                   // font face
    int32_t rg_ZiTiDaXiao = 11;                      // font size in points
    int32_t m_selectedNode = -1;                     // selected node, -1 for none
    int32_t m_margin = 6;                            // top margin, gap and indent unit; not DPI-scaled
    int32_t m_lineSpacing = 3;                       // gap between lines; not DPI-scaled
    int32_t m_hotUnderline = 0;                      // the hot node, when not selected, is underlined
    int32_t m_treeLines = 1;                         // connector lines are drawn
    int32_t m_checkBoxes = 0;                        // nodes have check boxes
    int32_t m_shown = 0;                             // 1 while the window is shown; refreshes draw only then
    int32_t m_navigationFree = 1;                    // 0 while an Up or Down key is handled
    CSharedMutex m_navigationLock;                   // shared with copies
    std::unordered_map<int32_t, std::wstring> m_lineTooltips;  // tooltip per visible line
    int32_t m_pressing = 0;                                    // 1 while a mouse press is handled
    int32_t m_reportReselection = 0;  // a click on the selected node raises the selection again
    int32_t m_editArmed = 0;          // a click on the selected node's text armed an edit
    int32_t m_releaseLine = 0;        // line under the pointer at the last left release
    int32_t m_editing = 0;            // 1 while the in-place editor is open
    int32_t m_editNode = -1;          // the node the open editor writes back to
    std::wstring m_editOldText;       // the node's text when the edit started

    KESTRUM_MEMBERS(m_fileDrop, m_droppedPaths, rg_WenBenPianYi, m_levelOneIndent, m_refreshGuard, m_pool, m_usePool,
                    m_levelWithoutCheckRoom, m_countedLevel, m_indexJobsOff, m_textColourQuery, m_highlightQuery,
                    m_lineTextEvent, m_relationMode, m_relationColour, m_unrelatedColour, m_keepAtEnd,
                    rg_JinYongHengXiangGunDongTiao, m_disabledLook, m_json, m_verticalBar, m_horizontalBar,
                    m_horizontalStrip, m_verticalStrip, m_editor, m_canvas, m_surface, m_editTimer, m_resizeTimer,
                    m_nodes, m_editOnSecondClick, m_lineCapacity, m_defaultTextColour, m_defaultTextBackground,
                    m_backgroundColour, m_rowHeight, m_expandBoxWidth, m_checkBoxWidth, m_boxSize,
                    m_textHeight, m_pictures, m_autoRedraw, m_topNode, m_verticalBarShown,
                    m_horizontalBarShown, m_hotNode, m_pendingSelectionCause, m_pointerLine, m_reportedHotNode,
                    m_lineNodes, m_lineExpandX, m_lineCheckX, m_lineAreaLeft, m_lineAreaRight, m_topLocation,
                    m_fullRowHighlight, m_clearSelectionOnEmptyClick, m_fixedRowHeight, rg_ZiTiMingCheng,
                    rg_ZiTiDaXiao, m_selectedNode, m_margin, m_lineSpacing, m_hotUnderline, m_treeLines, m_checkBoxes,
                    m_shown, m_navigationFree, m_navigationLock, m_lineTooltips, m_pressing, m_reportReselection,
                    m_editArmed, m_releaseLine, m_editing, m_editNode, m_editOldText)

private:
    enum class PassEnd { kDone, kAgain, kHandedOn };
    PassEnd RefreshPass(int32_t topNode, int& widthChanges);
    // False when a pending refresh cut them short.
    bool DrawTreeLines(const TreeLineMarks& marks);
    void DrawAncestorLines(const TreeLineMarks& marks);
    void PlaceBars(int32_t visibleCount);
    BarsAndStrips Bars() { return {m_verticalBar, m_horizontalBar, m_verticalStrip, m_horizontalStrip}; }
    bool Related(int32_t node) const;
    int32_t Pitch() const { return m_lineSpacing + m_rowHeight; }
    int32_t LineUnder(int32_t y) const;
    bool PaintedLine(int32_t line) const { return line >= 0 && line < static_cast<int32_t>(m_lineNodes.size()); }
    int32_t WholeLines() const;
    void StartIndexRunners(const std::vector<int>& jobs);

    // Event handlers, all returning 0.
    int OnSizeChanged(CBaseObject* sender, int tag, SizeChangedArgs& args);
    int OnShown(CBaseObject* sender, int tag, ShownArgs& args);
    int OnHidden(CBaseObject* sender, int tag, HiddenArgs& args);
    int OnDestroying(CBaseObject* sender, int tag, DestroyingArgs& args);
    int OnBarPosition(CBaseObject* sender, int tag, ScrollPositionChangedArgs& args);
    int OnBarDragEnded(CBaseObject* sender, int tag, ScrollDragEndedArgs& args);
    int OnKeyDown(CBaseObject* sender, int tag, KeyDownArgs& args);
    int OnLeftButtonDown(CBaseObject* sender, int tag, LeftButtonDownArgs& args);
    int OnLeftButtonUp(CBaseObject* sender, int tag, LeftButtonUpArgs& args);
    int OnLeftDoubleClick(CBaseObject* sender, int tag, LeftDoubleClickArgs& args);
    int OnWheel(CBaseObject* sender, int tag, WheelTurnedArgs& args);
    int OnRightButtonDown(CBaseObject* sender, int tag, RightButtonDownArgs& args);
    int OnMouseMoved(CBaseObject* sender, int tag, MouseMovedArgs& args);
    int OnPainterFocusLost(CBaseObject* sender, int tag, FocusLostArgs& args);
    int OnEditorFocusLost(CBaseObject* sender, int tag, FocusLostArgs& args);
    int OnEditorKeyDown(CBaseObject* sender, int tag, KeyDownArgs& args);
    int OnTimerTick(CBaseObject* sender, int tag, TimerTickArgs& args);
    int OnFileDropped(CBaseObject* sender, int tag, FileDropArgs& args);
    int OnPoolTask(CBaseObject* sender, int tag, PoolTaskArgs& args);
};

}  // namespace rg_OrvaneMingLingJi_ChuangKouZuJian
