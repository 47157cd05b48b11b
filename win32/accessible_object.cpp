#include "accessible_object.h"

#include "com_apartment.h"
#include "screen_reader_libraries.h"

namespace {

// VariantInit's whole work, without loading oleaut32 for it.
void clearVariant(VARIANT* variant) {
    variant->vt = VT_EMPTY;
}

bool isSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

HRESULT giveText(const std::wstring& text, BSTR* out) {
    if (text.empty())
        return S_FALSE;
    const auto allocate = ScreenReaderLibraries::get().sysAllocStringLen;
    *out = allocate ? allocate(text.data(), static_cast<UINT>(text.size())) : nullptr;
    return *out ? S_OK : E_OUTOFMEMORY;
}

void setChild(VARIANT* out, long child) {
    out->vt = VT_I4;
    out->lVal = child;
}

void setObject(VARIANT* out, IDispatch* object) {
    out->vt = VT_DISPATCH;
    out->pdispVal = object;
}

} // namespace

AccessibleObject::AccessibleObject(HWND window) : hwnd(window) {}

std::wstring AccessibleObject::windowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

LRESULT AccessibleObject::answerGetObject(WPARAM flags) {
    if (!connected)
        return 0;
    ComApartment::start();
    const auto handOver = ScreenReaderLibraries::get().lresultFromObject;
    return handOver ? handOver(__uuidof(IAccessible), flags, static_cast<IAccessible*>(this)) : 0;
}

void AccessibleObject::disconnect() {
    if (!connected)
        return;
    connected = false;
    // Screen readers in other processes are told at once, not when they next ask; where none has
    // asked yet, no object was handed out and COM was never started.
    if (!ScreenReaderLibraries::wereLoaded())
        return;
    if (const auto disconnectObject = ScreenReaderLibraries::get().coDisconnectObject)
        disconnectObject(static_cast<IAccessible*>(this), 0);
}

void AccessibleObject::notify(DWORD event, long child) const {
    if (connected && hwnd)
        NotifyWinEvent(event, hwnd, OBJID_CLIENT, child);
}

HRESULT AccessibleObject::QueryInterface(REFIID riid, void** object) {
    if (!object)
        return E_POINTER;
    if (riid == __uuidof(IUnknown) || riid == __uuidof(IDispatch) ||
        riid == __uuidof(IAccessible)) {
        *object = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG AccessibleObject::AddRef() {
    return static_cast<ULONG>(InterlockedIncrement(&references));
}

ULONG AccessibleObject::Release() {
    const LONG left = InterlockedDecrement(&references);
    if (left == 0)
        delete this;
    return static_cast<ULONG>(left);
}

// Screen readers call IAccessible directly; late binding through IDispatch is not offered.
HRESULT AccessibleObject::GetTypeInfoCount(UINT* count) {
    if (!count)
        return E_POINTER;
    *count = 0;
    return S_OK;
}
HRESULT AccessibleObject::GetTypeInfo(UINT, LCID, ITypeInfo**) {
    return E_NOTIMPL;
}
HRESULT AccessibleObject::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) {
    return E_NOTIMPL;
}
HRESULT AccessibleObject::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                 UINT*) {
    return E_NOTIMPL;
}

HRESULT AccessibleObject::check(const VARIANT& child) const {
    if (!connected)
        return RPC_E_DISCONNECTED;
    if (child.vt != VT_I4 || child.lVal < CHILDID_SELF || child.lVal > childCount())
        return E_INVALIDARG;
    return S_OK;
}

HRESULT AccessibleObject::get_accParent(IDispatch** parent) {
    if (!parent)
        return E_POINTER;
    *parent = nullptr;
    if (!connected)
        return RPC_E_DISCONNECTED;
    *parent = parentObject();
    return *parent ? S_OK : S_FALSE;
}

HRESULT AccessibleObject::get_accChildCount(long* count) {
    if (!count)
        return E_POINTER;
    if (!connected)
        return RPC_E_DISCONNECTED;
    *count = childCount();
    return S_OK;
}

HRESULT AccessibleObject::get_accChild(VARIANT child, IDispatch** object) {
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (const HRESULT checked = check(child); checked != S_OK)
        return checked;
    if (isSelf(child))
        return E_INVALIDARG;
    IAccessible* own = childObject(child.lVal);
    if (!own)
        return S_FALSE;
    return own->QueryInterface(__uuidof(IDispatch), reinterpret_cast<void**>(object));
}

HRESULT AccessibleObject::text(const VARIANT& child, BSTR* out,
                               std::wstring (AccessibleObject::*ask)(long) const) const {
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (const HRESULT checked = check(child); checked != S_OK)
        return checked;
    return giveText((this->*ask)(child.lVal), out);
}

HRESULT AccessibleObject::get_accName(VARIANT child, BSTR* name) {
    return text(child, name, &AccessibleObject::name);
}

HRESULT AccessibleObject::get_accValue(VARIANT child, BSTR* value) {
    return text(child, value, &AccessibleObject::value);
}

HRESULT AccessibleObject::get_accDescription(VARIANT child, BSTR* description) {
    return text(child, description, &AccessibleObject::description);
}

HRESULT AccessibleObject::get_accDefaultAction(VARIANT child, BSTR* action) {
    return text(child, action, &AccessibleObject::defaultAction);
}

HRESULT AccessibleObject::get_accRole(VARIANT child, VARIANT* out) {
    if (!out)
        return E_POINTER;
    clearVariant(out);
    if (const HRESULT checked = check(child); checked != S_OK)
        return checked;
    setChild(out, role(child.lVal));
    return S_OK;
}

HRESULT AccessibleObject::get_accState(VARIANT child, VARIANT* out) {
    if (!out)
        return E_POINTER;
    clearVariant(out);
    if (const HRESULT checked = check(child); checked != S_OK)
        return checked;
    setChild(out, state(child.lVal));
    return S_OK;
}

HRESULT AccessibleObject::get_accHelp(VARIANT, BSTR* help) {
    if (help)
        *help = nullptr;
    return connected ? S_FALSE : RPC_E_DISCONNECTED;
}

HRESULT AccessibleObject::get_accHelpTopic(BSTR* file, VARIANT, long* topic) {
    if (file)
        *file = nullptr;
    if (topic)
        *topic = 0;
    return connected ? S_FALSE : RPC_E_DISCONNECTED;
}

HRESULT AccessibleObject::get_accKeyboardShortcut(VARIANT, BSTR* shortcut) {
    if (shortcut)
        *shortcut = nullptr;
    return connected ? S_FALSE : RPC_E_DISCONNECTED;
}

HRESULT AccessibleObject::get_accFocus(VARIANT* focused) {
    if (!focused)
        return E_POINTER;
    clearVariant(focused);
    if (!connected)
        return RPC_E_DISCONNECTED;
    const long child = focusedChild();
    if (child < 0)
        return S_FALSE;
    if (IAccessible* own = child == CHILDID_SELF ? nullptr : childObject(child)) {
        IDispatch* object = nullptr;
        own->QueryInterface(__uuidof(IDispatch), reinterpret_cast<void**>(&object));
        setObject(focused, object);
    } else {
        setChild(focused, child);
    }
    return S_OK;
}

HRESULT AccessibleObject::get_accSelection(VARIANT* selected) {
    if (selected)
        clearVariant(selected);
    return connected ? S_FALSE : RPC_E_DISCONNECTED;
}

HRESULT AccessibleObject::accSelect(long, VARIANT) {
    return connected ? DISP_E_MEMBERNOTFOUND : RPC_E_DISCONNECTED;
}

HRESULT AccessibleObject::accLocation(long* left, long* top, long* width, long* height,
                                      VARIANT child) {
    if (!left || !top || !width || !height)
        return E_POINTER;
    if (const HRESULT checked = check(child); checked != S_OK)
        return checked;
    RECT rect = location(child.lVal);
    MapWindowPoints(hwnd, HWND_DESKTOP, reinterpret_cast<POINT*>(&rect), 2);
    *left = rect.left;
    *top = rect.top;
    *width = rect.right - rect.left;
    *height = rect.bottom - rect.top;
    return S_OK;
}

// Moves between the simple elements in their order; objects of their own answer for themselves.
HRESULT AccessibleObject::accNavigate(long direction, VARIANT start, VARIANT* end) {
    if (!end)
        return E_POINTER;
    clearVariant(end);
    if (const HRESULT checked = check(start); checked != S_OK)
        return checked;
    long target = -1;
    const long count = childCount();
    switch (direction) {
    case NAVDIR_FIRSTCHILD:
        target = isSelf(start) && count > 0 ? 1 : -1;
        break;
    case NAVDIR_LASTCHILD:
        target = isSelf(start) && count > 0 ? count : -1;
        break;
    case NAVDIR_NEXT:
        target = !isSelf(start) && start.lVal < count ? start.lVal + 1 : -1;
        break;
    case NAVDIR_PREVIOUS:
        target = !isSelf(start) && start.lVal > 1 ? start.lVal - 1 : -1;
        break;
    default:
        return DISP_E_MEMBERNOTFOUND;
    }
    if (target < 0)
        return S_FALSE;
    if (IAccessible* own = childObject(target)) {
        IDispatch* object = nullptr;
        own->QueryInterface(__uuidof(IDispatch), reinterpret_cast<void**>(&object));
        setObject(end, object);
    } else {
        setChild(end, target);
    }
    return S_OK;
}

HRESULT AccessibleObject::accHitTest(long x, long y, VARIANT* child) {
    if (!child)
        return E_POINTER;
    clearVariant(child);
    if (!connected)
        return RPC_E_DISCONNECTED;
    POINT point{x, y};
    ScreenToClient(hwnd, &point);
    RECT client{};
    GetClientRect(hwnd, &client);
    if (!PtInRect(&client, point))
        return S_FALSE;
    const long found = childAt(point);
    if (IAccessible* own = found == CHILDID_SELF ? nullptr : childObject(found)) {
        IDispatch* object = nullptr;
        own->QueryInterface(__uuidof(IDispatch), reinterpret_cast<void**>(&object));
        setObject(child, object);
    } else {
        setChild(child, found);
    }
    return S_OK;
}

HRESULT AccessibleObject::accDoDefaultAction(VARIANT child) {
    if (const HRESULT checked = check(child); checked != S_OK)
        return checked;
    return doDefaultAction(child.lVal) ? S_OK : DISP_E_MEMBERNOTFOUND;
}

HRESULT AccessibleObject::put_accName(VARIANT, BSTR) {
    return E_NOTIMPL;
}

HRESULT AccessibleObject::put_accValue(VARIANT, BSTR) {
    return E_NOTIMPL;
}

IAccessible* AccessibleObject::childObject(long) const {
    return nullptr;
}

std::wstring AccessibleObject::value(long) const {
    return {};
}

std::wstring AccessibleObject::description(long) const {
    return {};
}

std::wstring AccessibleObject::defaultAction(long) const {
    return {};
}

bool AccessibleObject::doDefaultAction(long) {
    return false;
}

RECT AccessibleObject::location(long) const {
    RECT client{};
    GetClientRect(hwnd, &client);
    return client;
}

long AccessibleObject::childAt(POINT) const {
    return CHILDID_SELF;
}

long AccessibleObject::focusedChild() const {
    return GetFocus() == hwnd ? CHILDID_SELF : -1;
}

IDispatch* AccessibleObject::parentObject() const {
    IDispatch* parent = nullptr;
    if (const auto find = ScreenReaderLibraries::get().accessibleObjectFromWindow)
        find(hwnd, static_cast<DWORD>(OBJID_WINDOW), __uuidof(IDispatch),
             reinterpret_cast<void**>(&parent));
    return parent;
}
