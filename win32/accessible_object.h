// What a screen reader learns of a window over MSAA (and UI Automation, which reads MSAA): one
// object per window, whose elements are either simple ones that this object describes itself,
// numbered from 1, or objects of their own. A window answers WM_GETOBJECT with its object; the
// object keeps no state of its own but asks its window, and gives no answers once the window has
// disconnected it.
#pragma once

#include <windows.h>

#include <oleacc.h>

#include <string>

class AccessibleObject : public IAccessible {
public:
    // The window that this object describes: its client area is the object's own element.
    explicit AccessibleObject(HWND window);
    AccessibleObject(const AccessibleObject&) = delete;
    AccessibleObject& operator=(const AccessibleObject&) = delete;

    // The answer to WM_GETOBJECT for the client area.
    LRESULT answerGetObject(WPARAM flags);
    // Called when the window goes: from then on every question is answered with an error, while
    // screen readers may still hold the object.
    void disconnect();

    // Tells screen readers that something changed about an element (EVENT_OBJECT_...).
    void notify(DWORD event, long child) const;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override;

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focused) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selected) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

protected:
    virtual ~AccessibleObject() = default;

    HWND window() const { return hwnd; }
    // A window's own text, the caption of a control of the system's kind.
    static std::wstring windowText(HWND window);

    // The elements, CHILDID_SELF (0) standing for the object itself. Every element but the object
    // itself is a simple one unless childObject gives an object of its own for it.
    virtual long childCount() const = 0;
    virtual IAccessible* childObject(long child) const;
    virtual std::wstring name(long child) const = 0;
    virtual long role(long child) const = 0;
    virtual long state(long child) const = 0;
    virtual std::wstring value(long child) const;
    virtual std::wstring description(long child) const;
    virtual std::wstring defaultAction(long child) const;
    // Starts the element's default action, after which the call returns; false when it has none.
    virtual bool doDefaultAction(long child);
    // The element's rectangle in client coordinates of the window.
    virtual RECT location(long child) const;
    // The element at a point of the window's client area: CHILDID_SELF for the object itself.
    virtual long childAt(POINT client) const;
    // The focused element: CHILDID_SELF, another element, or -1 when the focus lies elsewhere.
    virtual long focusedChild() const;
    // The object above this one; by default the window's own standard object.
    virtual IDispatch* parentObject() const;

private:
    // Checks the element number and whether the object is still connected.
    HRESULT check(const VARIANT& child) const;
    // An element's simple answers, or its own object's when it has one.
    HRESULT text(const VARIANT& child, BSTR* out,
                 std::wstring (AccessibleObject::*ask)(long) const) const;

    LONG references = 1;
    HWND hwnd;
    bool connected = true;
};
